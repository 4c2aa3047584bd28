/*
 * Keeps the subscriptions for all event types in one list, sorted by falling priority, so that a
 * dispatch only has to filter by type and call in list order. Both checks for a listener and the
 * removal match on the same type text.
 */
#include "runtime/core/events.h"

#include <algorithm>

#include "runtime/core/dispatch.h"

namespace qf {

void EventDispatcher::addEventListener(std::string_view type, Listener listener, int priority) {
    if (hasEventListener(type, listener)) return;
    // Entries whose listener has become null are swept out here, on adding; until then the lookup
    // by type skips them.
    std::erase_if(subscriptions_, [](const Subscription& each) { return !each.listener; });
    // With priorities 5, 0, 0 in the list, a new 0 goes to the end and a new 3 goes after the 5.
    const auto place = std::ranges::find_if(
        subscriptions_, [&](const Subscription& each) { return each.priority < priority; });
    subscriptions_.insert(place, {std::string(type), std::move(listener), priority});
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener) {
    std::erase_if(subscriptions_, [&](const Subscription& each) {
        return each.type == type && each.listener == listener;
    });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::ranges::any_of(subscriptions_, [&](const Subscription& each) {
        return each.type == type && each.listener;
    });
}

bool EventDispatcher::hasEventListener(std::string_view type, const Listener& listener) const {
    return std::ranges::any_of(subscriptions_, [&](const Subscription& each) {
        return each.type == type && each.listener == listener;
    });
}

void EventDispatcher::dispatchEvent(Event& event) {
    const DispatchScope scope;
    // A listener may add or remove subscriptions while it runs, which would invalidate an iterator
    // into the list, so the calls run from a copy.
    std::vector<Listener> listeners;
    for (const Subscription& each : subscriptions_) {
        if (each.type == event.type) listeners.push_back(each.listener);
    }
    for (const Listener& listener : listeners) {
        guarded([&] { listener(AnyEvent{event}); });
        if (event.isStoppedAtOnce()) break;
    }
}

void EventDispatcher::dispatchEvent(std::string_view type) {
    Event event(type);
    dispatchEvent(event);
}

}  // namespace qf
