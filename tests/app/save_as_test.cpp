/*
 * Runs the save dialog as a separate program on a virtual screen, presses real keys and checks its
 * contract with a caller: the chosen path on standard output with exit code 0, or no output with
 * code 1. A fresh dialog is started for each row on the one screen.
 */
#include <gtest/gtest.h>

#include "runtime/io/files.h"
#include "support/virtual_screen.h"
#include "temporary_folder.h"

namespace qf {
namespace {

struct Answer {
    std::vector<QString> keys;
    std::string printed;
    int exitCode;
};

TEST(SaveAsDialog, PrintsTheChosenPathOrEndsWithoutOne) {
    const TemporaryFolder folder;
    const std::string offered = (folder.path() / "Quillfen_1.jpg").string();
    // Typing "sunny" replaces the offered name but keeps its folder.
    const std::string typed = (folder.path() / "sunny.jpg").string();
    const VirtualScreen screen;
    for (const auto& [keys, printed, exitCode] : {
             Answer{{"key Return"}, offered + "\n", 0},
             // A typed name gets the default suffix.
             Answer{{"type sunny", "key Return"}, typed + "\n", 0},
             Answer{{"key Escape"}, "", 1},
         }) {
        SCOPED_TRACE(keys.back().toStdString());
        const auto dialog = screen.start((assetsDir().parent_path() / "quillfen-save-as").c_str(),
                                         {QString::fromStdString(offered), "0"});
        // Keys go to whatever has the focus, so none may be sent before the dialog has it.
        ASSERT_TRUE(screen.comesTrue([&] { return screen.focusIsOn("Save As"); }));
        for (const QString& key : keys) screen.run("xdotool " + key);

        ASSERT_TRUE(dialog->waitForFinished(kPatienceMs));
        EXPECT_EQ(dialog->readAllStandardOutput().toStdString(), printed);
        // Cancelling is an orderly exit too, told from a crash by this check.
        EXPECT_EQ(dialog->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(dialog->exitCode(), exitCode);
    }
}

}  // namespace
}  // namespace qf
