#include "privacy/elements/vor_button.h"

namespace qf {
namespace {

/// Added to each colour channel under the pointer, and taken from it during a press.
constexpr double kHighlight = 22;

}  // namespace

VorButton::VorButton() : bg_(add<VorPicture>("bg")), txt_(add<VorText>("txt")) {
    bg_.setDefPic("BmpBtnHoney");
    txt_.restyle({.size = DFL_SIZE, .color = 0, .align = TextAlign::Center});
    txt_.setText("Accept");
    txt_.setWidth(0.9 * bg_.width());
    txt_.setHeight(DFL_SIZE + adt_);
    txt_.setPosition((bg_.width() - txt_.width()) / 2, (bg_.height() - txt_.height()) / 2);

    setButtonMode(true);
    addEventListener(MouseEvent::MOUSE_OVER, {this, [this] { lighten(kHighlight); }});
    addEventListener(MouseEvent::MOUSE_OUT, {this, [this] { lighten(0); }});
    addEventListener(MouseEvent::MOUSE_DOWN, {this, [this] { lighten(-kHighlight); }});
    addEventListener(MouseEvent::MOUSE_UP, {this, [this] { lighten(0); }});

    exposeObject("bg", bg_);
    exposeObject("txt", txt_);
    expose("adt", adt_);
    exposeTextSetter("text", [this](const std::string& text) { txt_.setText(text); });
    exposeTextSetter("textColor", [this](const std::string& color) { txt_.setColor(color); });
    exposeTextSetter("color", [this](const std::string& color) { bg_.setColor(color); });
    exposeSetter("textSize", [this](const Value& size) { setTextSize(size.integer()); });
}

void VorButton::becomeLink(const Rect& area, std::string_view commands) {
    txt_.setText("");
    txt_.setWidth(2);
    txt_.setHeight(2);
    txt_.setPosition(0, 0);
    bg_.setDefPic("BmpBgDark");
    setOnPress(commands);
    setPosition(area.x, area.y);
    setWidth(area.width);
    setHeight(area.height);
    setAlpha(0);
}

void VorButton::setTextSize(int size) {
    txt_.restyle({.size = size});
    txt_.setHeight(static_cast<double>(size) + adt_);
    txt_.setY(3 + (bg_.height() - txt_.height() - adt_) / 2);
}

void VorButton::lighten(double offset) {
    setColorTransform({.redOffset = offset, .greenOffset = offset, .blueOffset = offset});
}

}  // namespace qf
