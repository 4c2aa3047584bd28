/*
 * Tests the driver at two levels. The first tests call it in this process on a small stage built
 * by hand, to pin down how paths are resolved and where taps land. The Programs tests start the
 * built executables through the shell, feed them a script and compare exit status, output and
 * errors. Files named in, out and errors in the data folder carry that exchange, so each run
 * overwrites the last one's.
 */
#include <fstream>

#include "runtime/core/strings.h"
#include "runtime/display/shape.h"
#include "runtime/io/files.h"
#include "runtime/io/json.h"
#include "support/game_test.h"

namespace qf {
namespace {

using testing::HasSubstr;

using Driving = RuntimeTest;

TEST_F(Driving, APathFindsTheNearestDescendantOfEachName) {
    auto& root = stage().add<Sprite>("root");
    auto& deep = root.add<Sprite>("panel").add<Sprite>("").add<Sprite>("p");
    auto& near = root.add<Sprite>("bar").add<Sprite>("p");
    auto& outside = stage().add<Sprite>("dialog");
    // Plain "p" takes the one under bar, two levels down, over the one three levels down.
    // "panel.p" passes through the unnamed sprite between them. A search starts inside root unless
    // the path begins with "stage", so "dialog" alone finds nothing. In "panel." the empty name
    // matches nothing, although panel has an unnamed child.
    const std::pair<const char*, DisplayObject*> cases[] = {
        {"p", &near},        {"panel.p", &deep},         {"root.panel.p", &deep},
        {"dialog", nullptr}, {"stage.dialog", &outside}, {"panel.", nullptr}};
    for (const auto& [path, object] : cases) EXPECT_EQ(drive->find(path), object) << path;
}

TEST_F(Driving, ATapAimsAtWhatIsInSightAndFailsWhenItCannotArrive) {
    auto& strip = stage().add<Sprite>("root").add<Sprite>("strip");
    strip.setMask({{0, 0, 100, 100}});
    auto& item = strip.add<Sprite>("item");
    item.add<Fill>("", Rect{80, 0, 100, 100});
    // The fill spans x 80 to 180 and the mask ends at 100, so 80 to 100 is in sight. Its middle is
    // 90, and 50 is the middle of the full height.
    EXPECT_EQ(drive->pressPoint("item"), Point(90, 50));

    const auto fails = [&](const char* why) {
        EXPECT_THAT([&] { drive->tap("item"); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(why)));
    };
    stage().add<Sprite>("cover").add<Fill>("", kStageRect);
    fails("\"cover\" would take the press");
    // At x 20 the fill begins at 100, just where the mask ends. The cover still lies on top, so
    // being out of sight is reported ahead of being covered.
    item.setX(20);
    fails("out of sight");
    item.removeFromParent();
    fails("no such clip");
}

/// Runs the built programs as a user would.
class Programs : public GameTest {
protected:
    struct Outcome {
        int status;
        std::vector<std::string> lines;
        std::string errors;
    };

    /// Runs the program in the data folder, which is also its own unless the options say otherwise.
    Outcome run(const std::string& script, const std::string& program = "quillfen-drive",
                const std::string& folderOption = "--data-dir .") const {
        // The temporary stream closes at the end of this statement, so the script is completely
        // written before the shell opens it.
        std::ofstream(dataDir / "in") << script;
        // The paths are quoted, but program and folderOption are not, so a caller can pass several
        // words such as "quillfen --fast" or leave the option empty.
        const std::string command = "cd '" + dataDir.string() + "' && '" +
                                    assetsDir().parent_path().string() + "'/" + program + " " +
                                    folderOption + " <in >out 2>errors";
        const int status = std::system(command.c_str());
        // A program ended by a signal has no exit status and gives -1, which matches no
        // expectation here. Empty output splits into one empty line, not into none.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, split(trimmed(written("out")), '\n'),
                written("errors")};
    }

    std::string written(const char* name) const { return File(dataDir / name).read().value_or(""); }

    static void expectRefusal(const Outcome& outcome, const std::string& reason) {
        EXPECT_EQ(outcome.status, 1) << reason;
        EXPECT_THAT(outcome.errors, HasSubstr(reason));
        // One line break in all means one line of error, with no trace or second message after it.
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
};

TEST_F(Programs, TheDriverRunsAScriptQuietly) {
    const Outcome outcome =
        run("# a comment\n\nwait 100\npress 1 1\nmove 2 2\nrelease 2 2\ntap 1 1\nkey other\n"
            "deactivate\nactivate\nnetwork off\nnetwork on\nshot picture.png\n"
            "print root\nprint nothing\ndropped\ntree stage");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "");
    ASSERT_GE(outcome.lines.size(), 4U);
    const Json root = parseJson(outcome.lines[0]).value();
    for (const char* key : {"x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "frame",
                            "label", "text", "tint"}) {
        EXPECT_TRUE(root.contains(key)) << key;
    }
    EXPECT_EQ(outcome.lines[1], "null");
    EXPECT_EQ(outcome.lines[2], "[]");
    EXPECT_THAT(outcome.lines, testing::Contains("root"));
    EXPECT_EQ(Image::decode(written("picture.png")).value().width(), kStageWidth);
}

TEST_F(Programs, ACommandThatFailsNamesItsLineAndEndsTheRun) {
    for (const std::string command :
         {"jump", "wait soon", "wait -1", "press 1", "key escape", "tap", "tap nothing",
          "tree nothing", "shot no/such/folder.png"}) {
        const Outcome outcome = run("wait 1\n" + command + "\nprint root\n");
        expectRefusal(outcome, "line 2 (" + command + ")");
        EXPECT_THAT(outcome.lines, testing::ElementsAre(""));
    }
}

TEST_F(Programs, ABadOptionAndASecondCopyEachGiveOneLine) {
    expectRefusal(run("", "quillfen --fast"), "--fast");
    EXPECT_EQ(run("", "quillfen --help").status, 0);
    // This process now holds the data folder, so a program started on the same folder must refuse.
    // Resetting the driver gives the folder up, and the same run succeeds.
    launch();
    expectRefusal(run(""), "another copy");
    drive.reset();
    EXPECT_EQ(run("").status, 0);
}

TEST_F(Programs, AFolderThatCannotHoldTheDataIsRefusedWithOneLine) {
    std::ofstream(dataDir / "plain") << "not a folder";
    for (const std::string program : {"quillfen", "quillfen-drive"}) {
        // The first is a file itself, the second would have to be created below a file.
        for (const std::string folder : {"plain", "plain/inside"}) {
            SCOPED_TRACE(program + " --data-dir " + folder);
            expectRefusal(run("", program, "--data-dir " + folder),
                          "cannot keep its data in " + (dataDir / folder).string());
        }
    }

    // The standard folder, below a data home that is a file.
    const char* const home = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string ownHome = home ? home : "";
    setenv("XDG_DATA_HOME", (dataDir / "plain").c_str(), 1);
    const Outcome outcome = run("", "quillfen-drive", "");
    // Restored before the expectation, so that later tests find the environment as it was. An
    // unset variable is unset again, not left empty.
    home ? setenv("XDG_DATA_HOME", ownHome.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    expectRefusal(outcome, "cannot keep its data in " + (dataDir / "plain/quillfen").string());
}

}  // namespace
}  // namespace qf
