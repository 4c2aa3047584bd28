#include "privacy/elements/vor_text.h"

#include "privacy/elements/vor_button.h"
#include "runtime/core/strings.h"

namespace qf {
namespace {

constexpr Rect kDefaultBox{0, 0, 100, 100};

}  // namespace

VorText::VorText() : tf_(add<TextField>("tf", kDefaultBox)) {
    tf_.setMouseEnabled(false);
    tf_.setWordWrap(true);

    exposeObject("tf", tf_);
    expose("btn", {.read = [this] { return static_cast<DisplayObject*>(btn_); }});
    exposeTextSetter("text", [this](const std::string& text) { setText(text); });
    exposeTextSetter("font", [this](const std::string& font) { restyle({.font = font}); });
    exposeTextSetter("align",
                     [this](const std::string& name) { restyle({.align = textAlignNamed(name)}); });
    expose("textSize", {[this] { return base_.size.value_or(0); },
                        [this](const Value& size) { restyle({.size = size.integer()}); }});
    expose("color", {[this] { return base_.color ? Value(std::to_string(*base_.color)) : nullptr; },
                     [this](const Value& color) { setColor(color.text()); }});
    expose("textColor",
           {[this] { return static_cast<int>(*tf_.format().color); },
            [this](const Value& color) { tf_.setFormat({.color = toRgb(color.number())}); }});
}

void VorText::setText(std::string_view text) {
    const auto link = script::parseLink(text);
    tf_.setText(link ? link->shown : text);
    tf_.setFormat(base_);
    if (!link) return;
    const TextFormat plain{.size = base_.size.value_or(0), .color = base_.color.value_or(0)};
    tf_.setFormat(plain.with(link->format), link->begin, link->end);
    if (!link->commands.empty()) placeLinkButton(*link);
}

void VorText::restyle(const TextFormat& changes) {
    base_ = base_.with(changes);
    tf_.setFormat(base_);
}

void VorText::setColor(std::string_view color) {
    restyle({.color = toRgb(textToNumber(color))});
}

void VorText::setWidth(double width) {
    tf_.setWidth(width);
}

void VorText::setHeight(double height) {
    tf_.setHeight(height);
}

void VorText::placeLinkButton(const script::LinkedText& link) {
    if (!btn_) btn_ = &add<VorButton>("btn");
    // It reaches to the character after the link, or else to the end of the first line's part.
    Rect area = tf_.charBoundaries(link.begin).value_or(Rect{});
    if (const auto next = tf_.charBoundaries(link.end); next && next->y == area.y) {
        area.width = next->x - area.x;
        area.height = next->height;
    } else {
        for (std::size_t offset = link.begin; offset < link.end; ++offset) {
            const auto box = tf_.charBoundaries(offset);
            if (!box || box->y != area.y) break;
            area = area.united(*box);
        }
    }
    btn_->becomeLink(area, link.commands);
}

}  // namespace qf
