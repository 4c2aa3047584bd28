/*
 * Resolves dotted property paths for scripts. Each name becomes a Property, a pair of functions
 * bound to the live object, and a path is walked by reading one object after another until the
 * last name is read or written. A Scriptable fills its table through the expose functions, and
 * lookups copy entries out of it. The bound functions hold references, so they are good only while
 * the object or field behind them lives.
 */
#include "privacy/script/properties.h"

#include "runtime/core/strings.h"
#include "runtime/display/display_numbers.h"
#include "runtime/display/movie_clip.h"

namespace qf::script {
namespace {

// The first match wins: display numbers, then "visible", then a scriptable clip's own table, then
// named children. A clip therefore cannot redefine a display property, and a child is read-only.
Property propertyOf(DisplayObject& object, std::string_view name) {
    for (const DisplayNumber& number : kDisplayNumbers) {
        if (number.name != name) continue;
        return {[&] { return (object.*number.get)(); },
                [&](const Value& value) { (object.*number.set)(value.number()); }};
    }
    if (name == "visible") {
        return {[&] { return object.visible(); },
                [&](const Value& value) { object.setVisible(value.flag()); }};
    }
    if (const auto* scriptable = dynamic_cast<Scriptable*>(&object)) {
        return scriptable->property(name);
    }
    const Sprite* clip = object.asSprite();
    DisplayObject* child = clip && !name.empty() ? clip->findChild(name) : nullptr;
    return child ? Property{[child] { return child; }} : Property{};
}

Value read(DisplayObject* object, std::string_view name) {
    const Property property = object ? propertyOf(*object, name) : Property{};
    // Covers a null object as well, which is how a path that runs on past a plain value fails.
    if (!property.read) throw PathError(name);
    return property.read();
}

/// A frame is a number if it reads as one, and a label otherwise.
void goToFrame(DisplayObject& object, const Value& frame, bool playOn) {
    auto* clip = dynamic_cast<MovieClip*>(&object);
    if (!clip) return;
    // NaN fails this test and so counts as a label, as does a negative number. Null counts as 0.
    if (frame.number() >= 0) {
        clip->gotoAndStop(frame.integer());
    } else {
        clip->gotoAndStop(frame.text());
    }
    if (playOn) clip->play();
}

}  // namespace

Property Scriptable::property(std::string_view name) const {
    const auto found = properties_.find(name);
    return found == properties_.end() ? Property{} : found->second;
}

void Scriptable::expose(std::string_view name, Property property) {
    properties_[name] = std::move(property);
}

// The field is held by reference and must live as long as the table, as a member of the clip does.
void Scriptable::expose(std::string_view name, bool& field) {
    expose(name, {[&] { return field; }, [&](const Value& value) { field = value.flag(); }});
}

void Scriptable::expose(std::string_view name, int& field) {
    expose(name, {[&] { return field; }, [&](const Value& value) { field = value.integer(); }});
}

void Scriptable::expose(std::string_view name, std::string& field) {
    // The setter comes first because it replaces the whole entry; a reader stored before it would
    // be lost.
    exposeTextSetter(name, [&](const std::string& text) { field = text; });
    properties_[name].read = [&] { return field; };
}

void Scriptable::exposeObject(std::string_view name, DisplayObject& object) {
    expose(name, {.read = [&] { return &object; }});
}

void Scriptable::exposeSetter(std::string_view name, std::function<void(const Value&)> write) {
    expose(name, {.write = std::move(write)});
}

void Scriptable::exposeTextSetter(std::string_view name,
                                  std::function<void(const std::string&)> write) {
    exposeSetter(name, [write = std::move(write)](const Value& value) {
        write(value.textIfSet().value_or(""));
    });
}

Value getNestedObj(DisplayObject& target, std::string_view path) {
    Value reached = &target;
    // For "a.b.c" this reads a from the target, b from a and c from b. Only c may be something
    // other than an object.
    for (const std::string& name : split(path, '.')) reached = read(reached.object(), name);
    return reached;
}

void setNestedObj(DisplayObject& target, std::string_view path, const Value& value) {
    const std::vector<std::string> names = split(path, '.');
    DisplayObject* clip = &target;
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        clip = read(clip, names[i]).object();
        // Each step before the last must be a sprite, and the error names the step that is not.
        if (!clip || !clip->asSprite()) throw PathError(names[i]);
    }
    const std::string& last = names.back();
    // These two act on a clip inside the target: "clip.frameP" moves and plays that clip, while a
    // lone "frameP" is looked up as an ordinary property.
    if (names.size() > 1 && (last == "frameS" || last == "frameP")) {
        goToFrame(*clip, value, last == "frameP");
        return;
    }
    const Property property = propertyOf(*clip, last);
    if (!property.write) throw PathError(last);
    property.write(value);
}

}  // namespace qf::script
