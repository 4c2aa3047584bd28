#include "privacy/elements/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/core/components.h"
#include "runtime/core/strings.h"
#include "runtime/display/shape.h"

namespace qf {
namespace {

struct CatalogueEntry {
    std::string_view name;
    std::string_view file;
};

constexpr std::array kBitmaps{
    CatalogueEntry{"BmpBgDark", "privacy/bg-dark.svg"},
    CatalogueEntry{"BmpBgHoney", "privacy/bg-honey.svg"},
    CatalogueEntry{"BmpBtnHoney", "privacy/btn-honey.svg"},
    CatalogueEntry{"BmpFlagUp", "privacy/flag-up.svg"},
    CatalogueEntry{"BmpFlagDown", "privacy/flag-down.svg"},
};

constexpr std::array kVectors{
    CatalogueEntry{"VecBgHoney", "privacy/card-honey.svg"},
    CatalogueEntry{"VecBgBlue", "privacy/sky-blue.svg"},
};

/// A channel as a multiplier, in whole hundredths.
double colorHex(Rgb channel) {
    return std::round((channel & 0xff) * 100.0 / 255) / 100;
}

void setColorHex(DisplayObject& target, Rgb rgb) {
    ColorTransform tint = target.colorTransform();
    tint.redMultiplier = colorHex(rgb >> 16);
    tint.greenMultiplier = colorHex(rgb >> 8);
    tint.blueMultiplier = colorHex(rgb);
    target.setColorTransform(tint);
}

}  // namespace

VorPicBase& VorPicBase::INS() {
    return sharedComponent<VorPicBase>();
}

Image VorPicBase::getPic(std::string_view name) {
    const auto* entry = std::ranges::find(kBitmaps, name, &CatalogueEntry::name);
    if (entry == kBitmaps.end()) return {};
    Image& picture = dicPic_[entry->name];
    if (picture.empty()) picture = Image::fromDrawing(Drawing::file(entry->file));
    return picture;
}

std::shared_ptr<Sprite> VorPicBase::getVec(std::string_view name) {
    const auto* entry = std::ranges::find(kVectors, name, &CatalogueEntry::name);
    if (entry == kVectors.end()) return nullptr;
    auto clip = std::make_shared<Sprite>();
    clip->add<Shape>("", Drawing::file(entry->file));
    return clip;
}

VorDrawing::VorDrawing() {
    exposeTextSetter("defPic", [this](const std::string& name) { setDefPic(name); });
    exposeTextSetter("color", [this](const std::string& color) { setColor(color); });
    exposeSetter("scale", [this](const Value& scale) { setScale(scale.number()); });
}

void VorDrawing::setDefPic(std::string_view name) {
    show(name);
    if (width_ != 0) setWidth(width_);
    if (height_ != 0) setHeight(height_);
}

void VorDrawing::setColor(std::string_view color) {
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
    width_ = width;
    if (shown()) shown()->setWidth(width);
}

void VorDrawing::setHeight(double height) {
    height_ = height;
    if (shown()) shown()->setHeight(height);
}

DisplayObject* VorDrawing::shown() const {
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
    removeChildren();
    if (const auto clip = VorPicBase::getVec(name)) adopt("mc", clip);
}

}  // namespace qf
