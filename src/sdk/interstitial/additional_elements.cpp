/*
 * Builds the extra pictures and texts that a template lays over the advert. An entry's plain
 * display values are copied first, then the picture or text is filled in, and at the end the
 * element is moved to its place in the frame and given its filters. Fields are read leniently:
 * where an entry leaves one out, the object's own value or a default stands in for many of them.
 */
#include "sdk/interstitial/additional_elements.h"

#include <cmath>

#include "runtime/core/strings.h"
#include "runtime/display/display_numbers.h"
#include "runtime/io/loose_json.h"
#include "runtime/text/text_field.h"

namespace qf {
namespace {

using loose::field;

void copyProperties(const Json& entry, DisplayObject& object) {
    for (const auto& [name, get, set] : kDisplayNumbers) {
        // NAN marks a missing number, so that a given 0 is still applied while an absent field
        // leaves the object's value alone.
        const double value = loose::number(field(entry, name), NAN);
        if (!std::isnan(value)) (object.*set)(value);
    }
    // Only a field that is present counts; otherwise a missing one would read as false and hide
    // the object.
    if (const Json& visible = field(entry, "visible"); !visible.is_null()) {
        object.setVisible(loose::truthy(visible));
    }
}

TextFormat formatOf(const Json& entry) {
    // Keeps "not given" apart from values such as 0 or false by returning no value for a null
    // field.
    const auto given = [&](std::string_view name, auto read) {
        const Json& value = field(entry, name);
        return value.is_null() ? std::nullopt : std::optional(read(value));
    };
    return {given("font", [](const Json& font) { return loose::text(font); }),
            given("size", loose::integer),
            given("color", [](const Json& color) { return loose::color(color); }),
            given("bold", loose::truthy),
            given("italic", loose::truthy),
            given("underline", loose::truthy),
            given("align", [](const Json& align) { return textAlignNamed(loose::text(align)); })};
}

Filter filterOf(const Json& entry, const Filter& defaults) {
    const auto number = [&](std::string_view name, double fallback) {
        return loose::number(field(entry, name), fallback);
    };
    // Of the two sets of defaults only the shadow's names a distance, and that tells the kinds
    // apart. A glow therefore ignores a distance in its entry, and a shadow ignores a knockout.
    const bool shadow = defaults.distance != 0;
    return {.color = loose::color(field(entry, "color"), defaults.color),
            .alpha = number("alpha", defaults.alpha),
            .blurX = number("blurX", defaults.blurX),
            .blurY = number("blurY", defaults.blurY),
            .strength = number("strength", defaults.strength),
            .quality = toInt32(number("quality", defaults.quality)),
            .inner = loose::truthy(field(entry, "inner")),
            .knockout = !shadow && loose::truthy(field(entry, "knockout")),
            .distance = shadow ? number("distance", defaults.distance) : 0,
            .angle = number("angle", defaults.angle)};
}

std::vector<Filter> filtersOf(const Json& list) {
    constexpr Filter kGlow{.color = 0xff0000, .blurX = 6, .blurY = 6, .strength = 2};
    constexpr Filter kShadow{.color = 0, .blurX = 4, .blurY = 4, .strength = 1, .distance = 4};
    std::vector<Filter> filters;
    for (const Json& entry : loose::entries(list)) {
        const Json& type = field(entry, "type");
        // Entries of any other type add no filter; the rest keep the order of the list.
        if (type == "glow") filters.push_back(filterOf(entry, kGlow));
        if (type == "shadow") filters.push_back(filterOf(entry, kShadow));
    }
    return filters;
}

std::shared_ptr<DisplayObject> makePicture(const Json& entry, PicLoader& pictures) {
    auto picture = std::make_shared<Bitmap>();
    copyProperties(entry, *picture);
    pictures.replaceBmd(*picture, loose::integer(field(entry, "width")),
                        loose::integer(field(entry, "height")), loose::text(field(entry, "bmd")));
    return picture;
}

std::shared_ptr<DisplayObject> makeText(const Json& entry) {
    auto text = std::make_shared<TextField>();
    copyProperties(entry, *text);
    text->setWordWrap(loose::truthy(field(entry, "wordWrap")));
    text->setText(loose::text(field(entry, "text")));
    text->setFormat(formatOf(entry));
    return text;
}

}  // namespace

std::shared_ptr<DisplayObject> makeAdditionalElement(const Json& entry, const Rect& frame,
                                                     PicLoader& pictures) {
    const Json& type = field(entry, "type");
    if (type != "bmp" && type != "txt") return nullptr;
    auto element = type == "bmp" ? makePicture(entry, pictures) : makeText(entry);
    // These elements lie above the creative and the close picture, so they are kept from taking
    // the mouse themselves.
    element->setMouseEnabled(false);
    // The position set so far counts as an offset, and xi and yi are percentages of the frame.
    // With x = 10, a frame starting at 50 and 400 wide, and xi = 25, the result is 10 + 50 + 100 =
    // 160. This has to come after the entry's values are copied, or they would overwrite it.
    element->setX(element->x() + frame.x + frame.width * loose::number(field(entry, "xi")) / 100);
    element->setY(element->y() + frame.y + frame.height * loose::number(field(entry, "yi")) / 100);
    element->setFilters(filtersOf(field(entry, "filtersArr")));
    return element;
}

}  // namespace qf
