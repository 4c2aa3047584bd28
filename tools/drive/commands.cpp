/*
 * Turns one line of text into one action on the game. The first word picks an entry from a table,
 * and the rest of the line is read as a number, a point, a word or a path, as that entry needs.
 * Anything that cannot be read throws, and answers go to the given stream.
 */
#include "commands.h"

#include <cmath>
#include <map>
#include <ostream>

#include "runtime/core/dispatch.h"
#include "runtime/core/strings.h"
#include "runtime/display/movie_clip.h"
#include "runtime/io/json.h"
#include "runtime/text/text_field.h"

namespace qf {
namespace {

// Empty text is refused whatever number it converts to, and the finite check turns away NaN and
// infinities.
double numberIn(std::string_view text) {
    const double number = textToNumber(text);
    if (text.empty() || !std::isfinite(number)) {
        throw std::runtime_error("expected a number, not \"" + std::string(text) + "\"");
    }
    return number;
}

double durationIn(std::string_view text) {
    const double ms = numberIn(text);
    if (ms < 0) throw std::runtime_error("the clock cannot go back");
    return ms;
}

// Splits at the first blank: "10 20" gives x 10 and y 20, while "10" alone throws.
Point pointIn(std::string_view text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) throw std::runtime_error("expected X and Y");
    return {numberIn(text.substr(0, blank)), numberIn(text.substr(blank + 1))};
}

// Serves key names, on and off, and the command names alike. Words must match exactly, capitals
// included.
template <class T>
T choice(const std::string& word, const std::map<std::string, T>& choices) {
    const auto found = choices.find(word);
    if (found == choices.end()) throw std::runtime_error("unknown word \"" + word + "\"");
    return found->second;
}

// A path that finds nothing is described as null, not as an error. Objects that are not movie
// clips report frame 1, and a label, text or tint that is absent or does not apply is null, so the
// set of keys stays the same for every object.
Json describe(DisplayObject* object) {
    if (!object) return nullptr;
    const auto* clip = dynamic_cast<MovieClip*>(object);
    const auto* field = dynamic_cast<TextField*>(object);
    const auto tint = object->colorTransform().tint();
    return {{"x", object->x()},
            {"y", object->y()},
            {"scaleX", object->scaleX()},
            {"scaleY", object->scaleY()},
            {"rotation", object->rotation()},
            {"alpha", object->alpha()},
            {"visible", object->visible()},
            {"frame", clip ? clip->currentFrame() : 1},
            {"label", clip && !clip->currentLabel().empty() ? Json(clip->currentLabel()) : Json()},
            {"text", field ? Json(field->text()) : Json()},
            {"tint", tint ? Json(*tint) : Json()}};
}

/// Lists the named objects below one, indented by their depth.
void listBelow(DisplayObject& object, const std::string& indent, std::ostream& out) {
    const Sprite* sprite = object.asSprite();
    if (!sprite) return;
    for (const auto& child : sprite->children()) {
        // An unnamed child gets no line, but its named descendants do, at the indent the child
        // would have had. Hidden children are marked and still searched.
        const bool named = !child->name().empty();
        if (named) out << indent << child->name() << (child->visible() ? "\n" : " (hidden)\n");
        listBelow(*child, named ? indent + "  " : indent, out);
    }
}

}  // namespace

void runCommand(Driver& driver, std::string_view line, std::ostream& out) {
    line = trimmed(line);
    if (line.empty() || line.starts_with('#')) return;
    // Without a blank, `find` gives npos and the whole line becomes the name, which leaves `rest`
    // empty.
    const std::string name(line.substr(0, line.find(' ')));
    const std::string rest(trimmed(line.substr(name.size())));

    const std::map<std::string, Key> keys{
        {"back", Key::Back}, {"menu", Key::Menu}, {"search", Key::Search}, {"other", Key::Other}};
    // Built anew for each line, because the entries refer to this call's `rest`, `driver` and
    // `out`. For `tap`, a blank tells the two forms apart: "10 20" is a point, "play_btn" a path.
    // A new command belongs in `commandsHelp` as well.
    const std::map<std::string, std::function<void()>> commands{
        {"wait", [&] { driver.wait(durationIn(rest)); }},
        {"key", [&] { application().pressKey(choice(rest, keys)); }},
        {"deactivate", [&] { application().setFocused(false); }},
        {"activate", [&] { application().setFocused(true); }},
        {"network",
         [&] {
             driver.setNetwork(choice<bool>(rest, {{"on", true}, {"off", false}}));
         }},
        {"shot", [&] { driver.shot(rest); }},
        {"press", [&] { stage().pressPointer(pointIn(rest)); }},
        {"move", [&] { stage().movePointer(pointIn(rest)); }},
        {"release", [&] { stage().releasePointer(pointIn(rest)); }},
        {"tap", [&] { driver.tap(contains(rest, " ") ? pointIn(rest) : driver.pressPoint(rest)); }},
        {"print", [&] { out << jsonText(describe(driver.find(rest))) << '\n'; }},
        {"tree", [&] { listBelow(driver.get(rest), "", out); }},
        {"dropped", [&] { out << jsonText(droppedFailures()) << '\n'; }},
    };
    choice(name, commands)();
    // A program that reads the answers through a pipe would otherwise wait for text still held in
    // the buffer.
    out.flush();
}

std::string_view commandsHelp() {
    return R"(Commands, one a line on standard input:
  wait MS                        move the clock on
  press X Y, move X Y, release X Y, tap X Y    the pointer, in stage units
  tap PATH                       press and release on a clip that is in sight
  key back|menu|search|other     press a key of the device
  deactivate, activate           leave the game and come back
  network on|off
  shot FILE                      write a screenshot as PNG
  print PATH                     describe a clip in one line of JSON
  tree PATH                      list what lies below a clip
  dropped                        list the failures that the runtime has dropped

A PATH is instance names joined by dots, starting at the main clip (root) or at stage. Each name is
looked for among the descendants of the one before, nearest first.
)";
}

}  // namespace qf
