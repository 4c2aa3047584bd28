#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

#include "runtime/core/tracked.h"

namespace qf {

/// A function tied to an owner, written `{this, &Class::method}` or `{this, [this] { ... }}`.
///
/// It does nothing once the owner has died. The function may take the arguments or leave them all
/// out. Only the method form has an identity, which unsubscribing and subscribing once rely on.
template <class... Args>
class Bound {
public:
    Bound() = default;

    template <class Owner, class Function>
    Bound(Owner* owner, Function function) : owner_(owner) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function == sizeof method_);
            std::memcpy(method_.data(), &function, sizeof function);
            call_ = adapt(function, owner);
        } else {
            call_ = adapt(std::move(function));
        }
    }

    void operator()(Args... args) const {
        if (owner_) call_(args...);
    }

    /// False when nothing is bound or the owner has died.
    explicit operator bool() const { return static_cast<bool>(owner_); }

    const Tracked* owner() const { return owner_.get(); }

    bool operator==(const Bound& other) const {
        return method_ != Identity{} && method_ == other.method_ && owner() == other.owner();
    }

private:
    using Identity = std::array<std::uintptr_t, 2>;

    template <class Function, class... Object>
    static std::function<void(Args...)> adapt(Function function, Object*... object) {
        return [function = std::move(function), object...]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<const Function&, Object*..., Args...>) {
                std::invoke(function, object..., args...);
            } else {
                std::invoke(function, object...);
            }
        };
    }

    Weak<const Tracked> owner_;
    Identity method_{};
    std::function<void(Args...)> call_;
};

using Callback = Bound<>;

}  // namespace qf
