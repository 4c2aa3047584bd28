/*
 * Shows catalogue pictures as script elements that can be resized and tinted. Setting "defPic" has
 * the concrete class swap its drawing through show() and then applies the remembered size again,
 * so a script may give name and size in either order. Sizes are those of the child that holds the
 * drawing, not of the element around it.
 */
#include "privacy/elements/pictures.h"

#include <cmath>

#include "privacy/elements/picture_catalogue.h"
#include "runtime/core/strings.h"

namespace qf {
namespace {

/// A channel as a multiplier, in whole hundredths.
double colorHex(Rgb channel) {
    // 0x80 is 128, or 50.2 hundredths, which rounds to 0.5. The mask drops higher channels, so
    // callers can pass a shifted colour whole.
    return std::round((channel & 0xff) * 100.0 / 255) / 100;
}

void setColorHex(DisplayObject& target, Rgb rgb) {
    // Starts from the present transform, so that parts other than the three multipliers are kept.
    ColorTransform tint = target.colorTransform();
    tint.redMultiplier = colorHex(rgb >> 16);
    tint.greenMultiplier = colorHex(rgb >> 8);
    tint.blueMultiplier = colorHex(rgb);
    target.setColorTransform(tint);
}

}  // namespace

VorDrawing::VorDrawing() {
    exposeTextSetter("defPic", [this](const std::string& name) { setDefPic(name); });
    exposeTextSetter("color", [this](const std::string& color) { setColor(color); });
    exposeSetter("scale", [this](const Value& scale) { setScale(scale.number()); });
}

void VorDrawing::setDefPic(std::string_view name) {
    show(name);
    // Zero stands for a size that has not been set, and the drawing then keeps its own.
    if (width_ != 0) setWidth(width_);
    if (height_ != 0) setHeight(height_);
}

void VorDrawing::setColor(std::string_view color) {
    // "#ff8000" becomes "0xff8000", which gives the multipliers 1, 0.5 and 0.
    const std::string number =
        color.starts_with('#') ? "0x" + std::string(color.substr(1)) : std::string(color);
    setColorHex(*this, toRgb(textToNumber(number)));
}

double VorDrawing::width() const {
    return shown() ? shown()->width() : 0;
}

double VorDrawing::height() const {
    return shown() ? shown()->height() : 0;
}

void VorDrawing::setWidth(double width) {
    // Remembered even while there is no drawing, for setDefPic() to apply later.
    width_ = width;
    if (shown()) shown()->setWidth(width);
}

void VorDrawing::setHeight(double height) {
    height_ = height;
    if (shown()) shown()->setHeight(height);
}

DisplayObject* VorDrawing::shown() const {
    // Relies on the drawing being the first child: the picture's bitmap is added in its
    // constructor, and a vector clears its children before adding a clip.
    return children().empty() ? nullptr : children().front().get();
}

VorPicture::VorPicture() : bmp_(add<Bitmap>("bmp")) {
    exposeObject("bmp", bmp_);
}

void VorPicture::show(std::string_view name) {
    bmp_.setImage(VorPicBase::INS().getPic(name));
}

VorVector::VorVector() {
    expose("mc", {.read = [this] { return shown(); }});
}

void VorVector::show(std::string_view name) {
    // The old clip goes even if the new name is unknown, which leaves the element empty with a
    // size of 0.
    removeChildren();
    if (const auto clip = VorPicBase::getVec(name)) adopt("mc", clip);
}

}  // namespace qf
