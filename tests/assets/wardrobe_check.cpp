/*
 * Checks a category's SVG files on disk against the wardrobe table and collects a line of text for
 * each fault. run() walks the item numbers, putting each path in file_ before checkItem() looks at
 * the title, the layers and the picture, and then walks the folder for files that no number
 * accounts for. Titles and pictures of earlier items stay in maps, so a later item is compared
 * with those before it. faultsOf() builds a fresh checker per call, which keeps these maps from
 * mixing categories.
 */
#include "wardrobe_check.h"

#include <cmath>
#include <map>
#include <set>

#include "runtime/core/strings.h"
#include "runtime/display/image.h"
#include "runtime/display/shape.h"
#include "runtime/display/sprite.h"
#include "runtime/io/files.h"

namespace qf {
namespace {

namespace fs = std::filesystem;

/// The part of the rig that stays on the stage when the editor shows the whole figure.
constexpr Rect kCanvas{-240, -170, 480, 630};
constexpr double kScale = 0.5;
// Mid grey lets both the black and the white tint stand out, whereas black paper would make dark
// art look empty.
constexpr Rgb kPaper = 0x808080;
/// About the area of two small irises.
constexpr int kFewestTintedPixels = 30;

/// The drawing, cropped to its bounds, with its colour layer tinted.
Image painted(const Drawing& drawing, Rgb tint) {
    const auto item = std::make_shared<Sprite>();
    Sprite& colorLayer = item->add<Sprite>("c1");
    colorLayer.setColorTransform(ColorTransform::solid(tint));
    item->add<Shape>("", drawing).setColorLayer(colorLayer);

    // A drawing of 40 by 40 units around the origin gives a 20 by 20 image, and the matrix below
    // moves its corner from (-20, -20) to (0, 0).
    const Rect area = drawing.bounds().intersected(kCanvas);
    const auto pixels = [](double units) { return static_cast<int>(std::ceil(units * kScale)); };
    Image image(pixels(area.width), pixels(area.height), kPaper);
    image.draw(*item, Matrix::placing({-area.x * kScale, -area.y * kScale}, kScale, kScale));
    return image;
}

/// Counts the pixels whose red differs by at least a quarter of its range.
int changedPixels(const Image& dark, const Image& light) {
    int changed = 0;
    for (int y = 0; y < dark.height(); ++y) {
        for (int x = 0; x < dark.width(); ++x) {
            changed += (light.pixel(x, y) >> 16) >= (dark.pixel(x, y) >> 16) + 64;
        }
    }
    return changed;
}

std::string titleOf(const std::string& svg) {
    constexpr std::string_view kOpening = "<title>";
    const std::size_t tag = svg.find(kOpening);
    // A missing tag and a blank title both come out empty, so both count as untitled.
    if (tag == std::string::npos) return {};
    const std::string rest = svg.substr(tag + kOpening.size());
    return std::string(trimmed(rest.substr(0, rest.find('<'))));
}

class CategoryCheck {
public:
    CategoryCheck(const Wardrobe& wardrobe, const Category& category)
        : wardrobe_(wardrobe), category_(category) {}

    std::vector<std::string> run() {
        std::set<std::string> expected;
        for (int item = 1; item <= category_.items; ++item) {
            file_ = wardrobe_.fileOf(category_.number, item);
            expected.insert(name());
            checkItem();
        }
        // file_ still holds the last item's path here, which supplies the folder; the items of a
        // category are taken to share it.
        const fs::path folder = assetsDir() / "art" / fs::path(file_).parent_path();
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            file_ = entry.path();
            if (!expected.contains(name())) report("extra");
        }
        return faults_;
    }

private:
    std::string name() const { return fs::path(file_).filename(); }
    void report(const std::string& fault) { faults_.push_back(name() + ": " + fault); }

    void checkItem() {
        const std::optional<std::string> svg = readAsset("art/" + file_);
        if (!svg) return report("missing");
        if (const std::string title = titleOf(*svg); title.empty()) {
            report("untitled");
        } else if (const auto [first, isNew] = titles_.emplace(title, name()); !isNew) {
            // emplace() keeps the first owner of a title, so this names the earliest file that has
            // it.
            report("titled as " + first->second);
        }
        checkLayers();
        checkPicture();
    }

    void checkLayers() {
        for (const std::string layer : {"main", "back", "body"}) {
            // The union outgrows the canvas only when the layer sticks out: a top edge at -175
            // makes the height 635 instead of 630.
            const Rect bounds = Drawing::layer(file_, layer).bounds();
            if (kCanvas.united(bounds).width > kCanvas.width + 0.01 ||
                kCanvas.united(bounds).height > kCanvas.height + 0.01) {
                report(layer + " out of bounds");
            }
        }
        const bool isFace = category_.number == wardrobe_.face;
        if (isFace && Drawing::layer(file_, "body").bounds().empty()) report("no body");
    }

    void checkPicture() {
        const Drawing main = Drawing::layer(file_, "main");
        if (main.bounds().empty()) return report("empty");
        // With one tint on all of them, a mere recolouring paints the same as its model.
        const Image dark = painted(main, 0x000000);
        // Art may have bounds and still paint nothing, for instance when it is fully transparent.
        if (dark == Image(dark.width(), dark.height(), kPaper)) return report("empty");
        if (wardrobe_.isRecolourable(category_.number) &&
            changedPixels(dark, painted(main, 0xffffff)) < kFewestTintedPixels) {
            report("no visible colour layer");
        }
        for (const auto& [other, picture] : pictures_) {
            if (picture == dark) report("same as " + other);
        }
        // Only items that painted something get here, so blank ones are not matched with each
        // other.
        pictures_.emplace(name(), dark);
    }

    const Wardrobe& wardrobe_;
    const Category& category_;
    /// The file being checked.
    std::string file_;
    std::map<std::string, std::string> titles_;
    std::map<std::string, Image> pictures_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> faultsOf(const Wardrobe& wardrobe, const Category& category) {
    return CategoryCheck(wardrobe, category).run();
}

}  // namespace qf
