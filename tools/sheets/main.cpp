/*
 * Paints the wardrobe into PNG sheets in the folder given as first argument. The arguments are
 * checked first, then a Driver is started for the drawing code to run under, and the category
 * sheets, the backdrops and the random characters are saved in turn. Exceptions thrown on the way
 * end up in runReportingFailure.
 */
#include <iostream>

#include "app/driver.h"
#include "app/failures.h"
#include "runtime/core/strings.h"
#include "wardrobe_sheets.h"

namespace qf {
namespace {

constexpr std::string_view kUsage = "usage: quillfen-sheets DIR [SEED]";

void paintSheets(const std::filesystem::path& folder, std::uint32_t seed) {
    for (const Figure figure : kFigures) {
        const Wardrobe& wardrobe = wardrobeOf(figure);
        for (const Category& category : wardrobe.categories) {
            // Model overwrites a boy's second hair item with his first, so each cell of this sheet
            // would show the same hair.
            if (figure == Figure::Boy && category.number == kHair2) continue;
            const std::string name =
                std::string(wardrobe.folder) + "-" + std::string(category.folder) + ".png";
            categorySheet(wardrobe, category).save(folder / name);
        }
    }
    backdropSheet().save(folder / "backdrops.png");
    randomSheet(seed).save(folder / "random.png");
}

int run(const std::vector<std::string>& arguments) {
    if (arguments.empty() || arguments.size() > 2 || arguments[0].starts_with('-')) {
        throw std::runtime_error(std::string(kUsage));
    }
    const std::filesystem::path folder = arguments[0];
    RuntimeOptions world = repeatableWorld();
    // The log names the files that could not be painted.
    world.log = [](std::string_view line) { std::cerr << line << '\n'; };
    // A data folder of its own lets the tool run while the game is open.
    const std::filesystem::path dataDir = folder / ".quillfen-sheets";
    {
        // The Driver lives only in this block, so its run is over before the data folder is
        // removed. Without a second argument the seed is 1.
        const Driver driver(parseOptions({"--data-dir", dataDir}), world);
        paintSheets(folder, arguments.size() == 2 ? toInt32(textToNumber(arguments[1])) : 1);
    }
    std::filesystem::remove_all(dataDir);
    return 0;
}

}  // namespace
}  // namespace qf

int main(int argc, char** argv) {
    return qf::runReportingFailure([&] { return qf::run({argv + 1, argv + argc}); });
}
