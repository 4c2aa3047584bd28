#pragma once

#include <stdexcept>

#include "runtime/core/components.h"
#include "runtime/core/events.h"

namespace qf {

/// The base of a shell object that its static `init` makes once in a run.
template <class T>
class Singleton {
public:
    static T& instance() {
        if (T* made = findComponent<T>()) return *made;
        throw std::logic_error("Call init method first");
    }

    /// The class-wide dispatcher, which can be listened to before `init`.
    static EventDispatcher& events() {
        const std::string name = std::string(T::kComponentName) + ".events";
        if (!components().find(name)) {
            components().provide(name, std::make_shared<EventDispatcher>());
        }
        return *findComponent<EventDispatcher>(name);
    }

protected:
    /// Only `init` can hand this to the constructor.
    struct Marker {};

    explicit Singleton(const Marker* marker) {
        if (!marker) throw std::logic_error("Instantiate with init() first");
    }

    template <class... Args>
    static T& create(Args&... args) {
        const Marker marker;
        return provideComponent(std::make_shared<T>(args..., &marker));
    }
};

}  // namespace qf
