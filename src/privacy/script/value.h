#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace qf {

class DisplayObject;

/// What a popup script computes with: absent, null, a flag, a number, a text or an object.
class Value {
public:
    using Held =
        std::variant<std::monostate, std::nullptr_t, bool, double, std::string, DisplayObject*>;

    /// The absent value.
    Value() = default;
    Value(std::nullptr_t) : held_(nullptr) {}
    Value(bool flag) : held_(flag) {}
    Value(int number) : held_(static_cast<double>(number)) {}
    Value(double number) : held_(number) {}
    Value(std::string text) : held_(std::move(text)) {}
    Value(const char* text) : held_(std::string(text)) {}
    Value(const std::optional<std::string>& text) : Value(text ? Value(*text) : nullptr) {}
    Value(DisplayObject* object) : held_(object ? Held(object) : Held(nullptr)) {}

    /// Neither absent nor null.
    bool isSet() const;
    const Held& held() const { return held_; }

    /// Every text but the empty one is true, "false" and "0" as well.
    bool flag() const;
    double number() const;
    /// 0 when the value is not set.
    std::int32_t integer() const;
    /// "undefined" for the absent value and "null" for null.
    std::string text() const;
    std::optional<std::string> textIfSet() const;
    /// Null for anything but an object.
    DisplayObject* object() const;

private:
    Held held_;
};

}  // namespace qf
