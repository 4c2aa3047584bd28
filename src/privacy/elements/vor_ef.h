#pragma once

#include "privacy/script/properties.h"

namespace qf {

/// Anything in a popup that the interpreter takes down with it.
class IPopupElement : public script::Scriptable {
public:
    virtual void dispose() = 0;
};

/// The container of a popup's elements, which scripts call "this".
class VorPopup : public IPopupElement {
public:
    void dispose() override { removeChildren(); }
};

/// The base of every element, and by itself the invisible "ctrl" element: it carries commands for
/// its start, for a press and for every frame.
class VorEf : public IPopupElement {
public:
    VorEf();

    void setOnPress(std::string_view commands) { onPress_ = commands; }
    const std::string& onEf() const { return onEf_; }

    /// The element answers no press and runs no command from now on.
    void dispose() override;

protected:
    /// Listens to an event until the element is disposed.
    void listen(EventDispatcher& source, std::string_view type, const Listener& listener);

private:
    struct Subscription {
        Weak<EventDispatcher> source;
        std::string_view type;
        Listener listener;
    };

    void pressed();

    bool clicked_ = false;
    std::string onPress_;
    std::string onEf_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace qf
