#include "ui/widgets.h"

#include <algorithm>

#include "runtime/display/stage.h"

namespace qf::ui {
namespace {

constexpr double kIconSize = 48;
/// The top of a button's key lies a little above the middle of its box, because of its shadow.
constexpr double kKeyLift = 2;

void centreOn(TextField& text, double middle) {
    text.setY(middle - text.textHeight() / 2 - 2);
}

}  // namespace

std::shared_ptr<Shape> icon(std::string_view name, Point centre, double size) {
    auto shape =
        std::make_shared<Shape>(Drawing::file("icons/" + std::string(name) + ".svg"), centre);
    shape->setScale(size / kIconSize);
    return shape;
}

std::shared_ptr<TextField> field(const Rect& box, int fontSize) {
    auto text = std::make_shared<TextField>(
        box, TextFormat{.size = fontSize, .color = kInk, .bold = true, .align = TextAlign::Center});
    text->setMouseEnabled(false);
    return text;
}

std::shared_ptr<TextField> label(std::string_view text, const Rect& box, int fontSize) {
    auto shown = field(box, fontSize);
    shown->setWordWrap(true);
    shown->setText(text);
    centreOn(*shown, box.centre().y);
    return shown;
}

std::shared_ptr<Fill> modalBacking() {
    return std::make_shared<Fill>(kStageRect, kInk, 0.55);
}

IconButton::IconButton(const Rect& box, Rgb fill, std::string_view iconName)
    : Button(buttonLooks(box.width, box.height, fill)) {
    setPosition(box.x, box.y);
    const double size = 0.7 * std::min(box.width, box.height);
    addChild(icon(iconName, {box.width / 2, box.height / 2 - kKeyLift}, size));
}

TextButton::TextButton(const Rect& box, Rgb fill, std::string_view iconName,
                       std::string_view fieldName)
    : Button(buttonLooks(box.width, box.height, fill)), middle_(box.height / 2 - kKeyLift) {
    setPosition(box.x, box.y);
    constexpr double kEdge = 6;
    double left = kEdge;
    if (!iconName.empty()) {
        const double size = 0.62 * box.height;
        const double inset = 0.14 * box.height;
        addChild(icon(iconName, {inset + size / 2, middle_}, size));
        left = inset + size;
    }
    const double height = box.height - 2 * kEdge;
    const Rect area{left, middle_ - height / 2, box.width - left - kEdge, height};
    caption_ = &adopt(fieldName, field(area, static_cast<int>(0.33 * box.height)));
}

TextButton& TextButton::withCaption(std::string_view text) {
    caption_->setText(text);
    for (int size = *caption_->format().size;
         size > 1 && caption_->textWidth() + 5 > caption_->width();) {
        caption_->setFormat({.size = --size});
    }
    centreOn(*caption_, middle_);
    return *this;
}

}  // namespace qf::ui
