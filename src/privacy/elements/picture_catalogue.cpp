/*
 * Looks up script names in two constant tables and loads the drawings behind them. Bitmaps are
 * rendered on first use and shared from dicPic_, while a vector is built as a new clip for each
 * call.
 */
#include "privacy/elements/picture_catalogue.h"

#include <algorithm>
#include <array>

#include "runtime/core/components.h"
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

}  // namespace

VorPicBase& VorPicBase::INS() {
    return sharedComponent<VorPicBase>();
}

Image VorPicBase::getPic(std::string_view name) {
    const auto* entry = std::ranges::find(kBitmaps, name, &CatalogueEntry::name);
    if (entry == kBitmaps.end()) return {};
    // Reached just for known names, so unknown ones add no entries. The key is the table's own
    // text, since the caller's view may not live as long as the map.
    Image& picture = dicPic_[entry->name];
    // An empty image means not rendered yet.
    if (picture.empty()) picture = Image::fromDrawing(Drawing::file(entry->file));
    return picture;
}

std::shared_ptr<Sprite> VorPicBase::getVec(std::string_view name) {
    const auto* entry = std::ranges::find(kVectors, name, &CatalogueEntry::name);
    if (entry == kVectors.end()) return nullptr;
    // A clip has one parent at a time, so elements cannot share one.
    auto clip = std::make_shared<Sprite>();
    clip->add<Shape>("", Drawing::file(entry->file));
    return clip;
}

}  // namespace qf
