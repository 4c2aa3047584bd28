#pragma once

#include <functional>
#include <map>
#include <stdexcept>

#include "privacy/script/value.h"
#include "runtime/display/sprite.h"

namespace qf::script {

/// A property path that cannot be read or written.
class PathError : public std::runtime_error {
public:
    explicit PathError(std::string_view name) : runtime_error(std::string(name)) {}
};

/// A property without one of its two functions is read-only or write-only.
struct Property {
    std::function<Value()> read{};
    std::function<void(const Value&)> write{};
};

/// A clip that offers scripts properties of its own, beside the display properties that every
/// object has. Any other clip offers its named children instead.
class Scriptable : public Sprite {
public:
    /// Has neither function for a name that the clip does not offer.
    Property property(std::string_view name) const;

protected:
    /// The name must outlive the clip.
    void expose(std::string_view name, Property property);
    void expose(std::string_view name, bool& field);
    void expose(std::string_view name, int& field);
    void expose(std::string_view name, std::string& field);
    void exposeObject(std::string_view name, DisplayObject& object);
    void exposeSetter(std::string_view name, std::function<void(const Value&)> write);
    /// For a write-only text, to which null is the empty text.
    void exposeTextSetter(std::string_view name, std::function<void(const std::string&)> write);

private:
    std::map<std::string_view, Property> properties_;
};

/// Reads and writes a path of names joined by ".". Both throw `PathError`.
Value getNestedObj(DisplayObject& target, std::string_view path);
void setNestedObj(DisplayObject& target, std::string_view path, const Value& value);

}  // namespace qf::script
