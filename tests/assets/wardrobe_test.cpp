/*
 * Tests the wardrobe's art on disk, first with the checker from wardrobe_check.h and then by
 * drawing items directly. The real wardrobes must come out without faults, while a scratch folder
 * of small generated SVG files shows that the checker reports what it should. The remaining tests
 * cover files that cannot be read, the backdrops, the plain figures and the icons that the sources
 * name. svg(), disc() and tintable() nest to build the generated files.
 */
#include <set>

#include <QRegularExpression>

#include "runtime/core/dispatch.h"
#include "runtime/display/shape.h"
#include "runtime/io/files.h"
#include "support/game_test.h"
#include "wardrobe_check.h"

namespace qf {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// The text ends in a closing group and a closing svg tag, ten characters that a later test cuts
// into. There is no body layer, which the test of the face check relies on.
std::string svg(const std::string& title, const std::string& main) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-240 -180 480 640"><title>)" +
           title + R"(</title><g id="main">)" + main + "</g></svg>";
}

std::string disc(int radius, const std::string& fill = "#ff0000") {
    return "<circle r=\"" + std::to_string(radius) + "\" fill=\"" + fill + "\"/>";
}

std::string tintable(const std::string& elements) {
    return R"(<g class="c1">)" + elements + "</g>";
}

class WardrobeArt : public RuntimeTest {
protected:
    /// The test's data folder as a path below assets/art.
    std::string scratchFolder() const { return fs::relative(dataDir, assetsDir() / "art"); }

    /// Checks the whole wardrobe and gives the number of its files.
    static std::size_t expectSound(const Wardrobe& wardrobe) {
        std::set<std::string_view> folders;
        std::size_t items = 0;
        for (const Category& category : wardrobe.categories) {
            // Categories may share a folder, and its files must be neither checked nor counted
            // twice.
            if (!folders.insert(category.folder).second) continue;
            EXPECT_THAT(faultsOf(wardrobe, category), IsEmpty()) << category.folder;
            items += category.items;
        }
        return items;
    }
};

TEST_F(WardrobeArt, TheGirlsItemsAreCompleteAndSound) {
    // The fixed total catches a category dropped from the table, which the checker would never be
    // asked about.
    EXPECT_EQ(expectSound(wardrobeOf(Figure::Girl)), 644u);
}

TEST_F(WardrobeArt, TheBoysItemsAreCompleteAndSound) {
    EXPECT_EQ(expectSound(wardrobeOf(Figure::Boy)), 240u);
}

TEST_F(WardrobeArt, TheCheckFindsEveryKindOfFault) {
    // 02 is left out on purpose, and the radii differ so that only 10, which differs from 01 in
    // fill alone, paints the same as another. The disc of 175 reaches above the canvas top at
    // -170, and in 09 the larger disc hides the tinted one.
    const std::pair<std::string, std::string> files[] = {
        {"01", svg("sound", tintable(disc(20)))},
        {"03", svg(" ", tintable(disc(22)))},
        {"04", svg("sound", tintable(disc(24)))},
        {"05", svg("nothing", "")},
        {"06", svg("invisible", R"(<circle r="9" fill-opacity="0"/>)")},
        {"07", svg("too tall", tintable(disc(175)))},
        {"08", svg("fixed colour", disc(26))},
        {"09", svg("covered colour", tintable(disc(20)) + disc(28))},
        {"10", svg("recoloured", tintable(disc(20, "#0000ff")))},
        {"11", svg("one too many", tintable(disc(30)))},
    };
    for (const auto& [number, text] : files) {
        ASSERT_TRUE(File(dataDir / "hair" / (number + ".svg")).write(text));
    }
    const std::string folder = scratchFolder();
    // A copy, so the changes below leave the shared wardrobe alone.
    Wardrobe wardrobe = wardrobeOf(Figure::Boy);
    wardrobe.folder = folder;
    Category& hair = wardrobe.categories.front();
    hair.items = 10;

    EXPECT_THAT(faultsOf(wardrobe, hair),
                ElementsAre("02.svg: missing", "03.svg: untitled", "04.svg: titled as 01.svg",
                            "05.svg: empty", "06.svg: empty", "07.svg: main out of bounds",
                            "08.svg: no visible colour layer", "09.svg: no visible colour layer",
                            "10.svg: same as 01.svg", "11.svg: extra"));

    // Calling the hair the face turns on the body check; other faults are reported along with it,
    // hence Contains.
    wardrobe.face = hair.number;
    EXPECT_THAT(faultsOf(wardrobe, hair), testing::Contains("01.svg: no body"));
}

TEST_F(WardrobeArt, AMissingOrBrokenFileIsReadLateAndShowsNothingButALogLine) {
    const std::string whole = svg("cut off", disc(200));
    // Dropping eight of the last ten characters leaves both closing tags unfinished.
    ASSERT_TRUE(File(dataDir / "broken.svg").write(whole.substr(0, whole.size() - 8)));
    const Image emptyStage = drive->screenshot();

    for (const std::string name : {"missing.svg", "broken.svg"}) {
        const Drawing item = Drawing::layer(scratchFolder() + "/" + name, "main");
        // Nothing is logged yet, as the file is read only when it is drawn; the screenshot below
        // has to come before the log is checked again.
        EXPECT_FALSE(logged(name));
        stage().add<Shape>("", item);
        EXPECT_TRUE(drive->screenshot() == emptyStage);
        EXPECT_TRUE(logged(name + " is missing or broken"));
    }
    EXPECT_THAT(droppedFailures(), IsEmpty());
}

TEST_F(WardrobeArt, BackdropsFillTheStageAndThePlainFiguresHaveHeadAndBody) {
    for (int number = 1; number <= kBackdropCount; ++number) {
        const Image backdrop = Image::fromDrawing(Drawing::file(backdropFile(number)));
        EXPECT_EQ(backdrop.width(), kStageWidth) << number;
        EXPECT_EQ(backdrop.height(), kStageHeight) << number;
        EXPECT_FALSE(backdrop.hasTransparency()) << number;
    }
    for (const Figure figure : kFigures) {
        const Wardrobe& wardrobe = wardrobeOf(figure);
        // The number after the last item stands for the plain figure.
        const std::string plain =
            wardrobe.fileOf(wardrobe.face, wardrobe.category(wardrobe.face).items + 1);
        EXPECT_FALSE(Drawing::layer(plain, "main").bounds().empty()) << plain;
        EXPECT_FALSE(Drawing::layer(plain, "body").bounds().empty()) << plain;
    }
}

// This reads the names where they are written out. `GameTest` fails on a missing icon that reaches
// the screen by any other way.
TEST_F(WardrobeArt, EveryIconNamedInTheCodeExists) {
    const QRegularExpression naming(
        R"re(\bicon\("([a-z-]+)"|Button\b.*\bk[A-Z]\w+, "([a-z-]+)"|"(tab-[a-z0-9-]+)")re");
    const fs::path sources = fs::canonical(assetsDir()).parent_path() / "src";
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
        if (entry.path().extension() != ".cpp") continue;
        const QString code = QString::fromStdString(File(entry.path()).read().value());
        for (const QRegularExpressionMatch& match : naming.globalMatch(code)) {
            // Each match fills one of the three groups, and the last captured index tells which.
            names.insert(match.captured(match.lastCapturedIndex()).toStdString());
        }
    }
    // An expression that stopped matching would leave the set empty and the loop below with
    // nothing to fail on.
    EXPECT_THAT(names, testing::IsSupersetOf({"lock", "close", "tab-eyes"}));
    for (const std::string& name : names) {
        EXPECT_FALSE(Drawing::file("icons/" + name + ".svg").bounds().empty()) << name;
    }
}

}  // namespace
}  // namespace qf
