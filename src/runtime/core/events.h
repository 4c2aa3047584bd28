#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/bound.h"

namespace qf {

class DisplayObject;

class Event {
public:
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";

    explicit Event(std::string_view eventType) : type(eventType) {}
    virtual ~Event() = default;

    /// No object further up the tree hears the event.
    void stopPropagation() { stopped_ = true; }
    /// No further listener hears the event, not even on the same object.
    void stopImmediatePropagation() { stopped_ = stoppedAtOnce_ = true; }
    void preventDefault() { defaultPrevented_ = true; }

    bool isStopped() const { return stopped_; }
    bool isStoppedAtOnce() const { return stoppedAtOnce_; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    std::string type;
    /// For events that travel up the display tree: where it began, and where it is now.
    DisplayObject* target = nullptr;
    DisplayObject* currentTarget = nullptr;

private:
    bool stopped_ = false;
    bool stoppedAtOnce_ = false;
    bool defaultPrevented_ = false;
};

/// Lets a listener declare the kind of event it expects as its parameter.
struct AnyEvent {
    template <std::derived_from<Event> Kind>
    operator Kind&() const {
        return dynamic_cast<Kind&>(event);
    }

    Event& event;
};

using Listener = Bound<AnyEvent>;

class EventDispatcher : public Tracked {
public:
    /// Higher priorities hear first, equal ones in the order they subscribed. Subscribing the same
    /// method of the same object again changes nothing.
    void addEventListener(std::string_view type, Listener listener, int priority = 0);
    void removeEventListener(std::string_view type, const Listener& listener);
    bool hasEventListener(std::string_view type) const;
    bool hasEventListener(std::string_view type, const Listener& listener) const;

    /// Calls the listeners that are subscribed now. A failure in one does not stop the others.
    void dispatchEvent(Event& event);
    void dispatchEvent(std::string_view type);

private:
    struct Subscription {
        std::string type;
        Listener listener;
        int priority;
    };

    std::vector<Subscription> subscriptions_;
};

}  // namespace qf
