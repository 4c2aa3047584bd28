/*
 * Dresses figures and has a Sheet draw them, cell by cell. A CharacterRecord holds the item number
 * for each category; Model turns such a record into something drawable, and kTreatments decides
 * which part of the figure is shown and how often an item is worn. Category sheets vary one entry
 * of a fixed record, while the random sheet draws its entries and tints from a single seeded
 * generator.
 */
#include "wardrobe_sheets.h"

#include <algorithm>
#include <random>

#include "game/clips/figure_clip.h"
#include "runtime/display/stage.h"
#include "runtime/io/files.h"

namespace qf {
namespace {

constexpr Rect kFaceView{-170, -150, 340, 320};
constexpr Rect kHeadView{-240, -175, 480, 480};
constexpr Rect kWholeView{-240, -175, 480, 635};
constexpr Rect kFeetView{-100, 300, 200, 160};
constexpr int kCellWidth = 240;
constexpr int kRandomPerFigure = 20;

/// How the sheets treat the items of one folder.
struct Treatment {
    std::string_view folder;
    Rect view;
    /// The share of random characters that wear one. At 1, the simply dressed figure does too.
    double worn;
};

// Each category folder of a wardrobe needs an entry here, because treatmentOf has no fallback. A
// share of exactly 1 has a second effect: categorySheet puts item 1 of that category on its
// figure.
constexpr std::array kTreatments{
    Treatment{"face", kFaceView, 1},         Treatment{"eyebrows", kFaceView, 1},
    Treatment{"eyes", kFaceView, 1},         Treatment{"nose", kFaceView, 1},
    Treatment{"lips", kFaceView, 1},         Treatment{"sticker", kFaceView, 0.5},
    Treatment{"lens", kFaceView, 0.25},      Treatment{"ear", kFaceView, 0.35},
    Treatment{"hair", kHeadView, 1},         Treatment{"hair1", kHeadView, 1},
    Treatment{"hair2", kHeadView, 0.7},      Treatment{"headwear", kHeadView, 0.5},
    Treatment{"dress", kWholeView, 1},       Treatment{"shoes", kFeetView, 1},
    Treatment{"accessory", kWholeView, 0.5}, Treatment{"neckwear", kWholeView, 0.3},
    Treatment{"wings", kWholeView, 0.25},    Treatment{"cape", kWholeView, 0.25},
};

constexpr std::array<Rgb, 12> kTints{0x2b2030, 0x5a3825, 0xb5653a, 0xf2c75c, 0xd9532c, 0xffffff,
                                     0xff7aa2, 0xe5484d, 0x8f7aea, 0x4a7be0, 0x35b8b0, 0x7ccb5a};

const Treatment& treatmentOf(const Category& category) {
    return *std::ranges::find(kTreatments, category.folder, &Treatment::folder);
}

// Takes the text between the title tag and the next '<': item 3 with "<title>Bob</title>" becomes
// "3 Bob". A file that cannot be read or has no title leaves just the number.
std::string labelOf(int item, const std::string& file) {
    constexpr std::string_view kOpening = "<title>";
    const std::string svg = readAsset("art/" + file).value_or("");
    const std::size_t tag = svg.find(kOpening);
    if (tag == std::string::npos) return std::to_string(item);
    const std::size_t start = tag + kOpening.size();
    return std::to_string(item) + " " + svg.substr(start, svg.find('<', start) - start);
}

/// A figure in a sprite whose origin is the rig's.
class Model : public Sprite {
public:
    // The record is taken by value, so the change made for boys does not reach the caller, whose
    // record goes on to the next cell or into the label.
    Model(const Wardrobe& wardrobe, CharacterRecord record)
        : figure(add<FigureClip>("", wardrobe.figure)) {
        if (wardrobe.figure == Figure::Boy) record[kHair2] = record[kHair1];
        // Puts the centre of the head at the sprite's origin, which the view rectangles above are
        // measured from.
        figure.setPosition(-wardrobe.headCentre.x, -wardrobe.headCentre.y);
        figure.show(record);
    }

    FigureClip& figure;
};

void addRandomCharacter(Sheet& sheet, const Wardrobe& wardrobe, std::mt19937& random) {
    CharacterRecord record = kNewCharacter;
    for (const Category& category : wardrobe.categories) {
        // A share of 1 always passes. A category that fails keeps its value from kNewCharacter.
        // Both draws advance the shared generator, so reordering them, or adding a category,
        // changes the characters that a seed gives.
        if (!std::bernoulli_distribution(treatmentOf(category).worn)(random)) continue;
        record[category.number] = std::uniform_int_distribution(1, category.items)(random);
    }
    const auto model = std::make_shared<Model>(wardrobe, record);

    const auto anyTint = [&] { return ColorTransform::solid(kTints[random() % kTints.size()]); };
    // Drawn once, before the loop, so that both hair categories get the same colour.
    const ColorTransform hairTint = anyTint();
    for (const ColourTarget& target : wardrobe.colourTargets) {
        const bool hair = target.category == kHair1 || target.category == kHair2;
        model->figure.tint(target.category, hair ? hairTint : anyTint());
    }

    const auto hats = std::ranges::find(wardrobe.categories, "headwear", &Category::folder);
    const auto item = [&](int category) { return std::to_string(record[category]); };
    // A girl's label reads like "hair 3+5, hat 2, dress 7"; a boy's has one hair number, as his
    // second merely repeats the first.
    const std::string hair =
        item(kHair1) + (wardrobe.figure == Figure::Girl ? "+" + item(kHair2) : "");
    sheet.add(*model, "hair " + hair + ", hat " + item(hats->number) + ", dress " + item(kDress));
}

}  // namespace

Sheet categorySheet(const Wardrobe& wardrobe, const Category& category) {
    CharacterRecord record = kNewCharacter;
    for (const Category& other : wardrobe.categories) {
        if (treatmentOf(other).worn == 1) record[other.number] = 1;
    }
    // 24 items fill 5 rows of 5 columns, with one cell left over; 25 items switch to 10 columns
    // and take 3 rows.
    Sheet sheet(category.items, category.items > 24 ? 10 : 5, treatmentOf(category).view,
                kCellWidth);
    for (int item = 1; item <= category.items; ++item) {
        // Only this entry changes from cell to cell; the basic items set above stay on.
        record[category.number] = item;
        sheet.add(*std::make_shared<Model>(wardrobe, record),
                  labelOf(item, wardrobe.fileOf(category.number, item)));
    }
    return sheet;
}

Sheet backdropSheet() {
    Sheet sheet(kBackdropCount, 3, {0, 0, kStageWidth, kStageHeight}, kStageWidth / 2);
    // One clip serves all cells, since Sheet::add has drawn it before the next gotoAndStop changes
    // its frame.
    const auto backdrops = std::make_shared<BackdropClip>();
    for (int number = 1; number <= kBackdropCount; ++number) {
        backdrops->gotoAndStop(number);
        sheet.add(*backdrops, labelOf(number, backdropFile(number)));
    }
    return sheet;
}

Sheet randomSheet(std::uint32_t seed) {
    Sheet sheet(kRandomPerFigure * kFigures.size(), 10, kWholeView, kCellWidth);
    // The generator runs on from one figure to the next, so the later characters depend on the
    // draws made for the earlier ones.
    std::mt19937 random(seed);
    for (const Figure figure : kFigures) {
        for (int count = 0; count < kRandomPerFigure; ++count) {
            addRandomCharacter(sheet, wardrobeOf(figure), random);
        }
    }
    return sheet;
}

}  // namespace qf
