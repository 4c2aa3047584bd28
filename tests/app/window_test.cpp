#include <QPoint>

#include "runtime/io/files.h"
#include "support/game_test.h"
#include "support/virtual_screen.h"

namespace qf {
namespace {

/// Time enough for the game to reach its first question, and for an answer to settle.
constexpr double kSettleMs = 10'000;

using RealWindow = RuntimeTest;

// The driver plays the same moves first, so the window has to show exactly what the click causes.
TEST_F(RealWindow, ARealClickChangesThePictureAsItDoesInTheDriver) {
    drive->start();
    drive->wait(kSettleMs);
    const Point centre = drive->pressPoint("agebtns9_age.b7");
    const QPoint key = QPointF(centre.x, centre.y).toPoint();
    const Image before = drive->screenshot();
    stage().movePointer(centre);
    drive->wait(kSettleMs);
    const Image hovered = drive->screenshot();
    drive->tap(centre);
    drive->wait(kSettleMs);
    const Image after = drive->screenshot();
    ASSERT_FALSE(after == before || after == hovered);

    const VirtualScreen screen;
    screen.run("xdotool mousemove 0 0");
    const auto game = screen.start((assetsDir().parent_path() / "quillfen").c_str(),
                                   {"--data-dir", (dataDir / "window").c_str()});
    ASSERT_TRUE(screen.comesToShow(before));
    screen.run(QString("xdotool mousemove %1 %2 click 1").arg(key.x()).arg(key.y()));
    ASSERT_TRUE(screen.comesToShow(after));

    game->terminate();
    game->waitForFinished();
    EXPECT_EQ(game->readAllStandardError().toStdString(), "");
}

}  // namespace
}  // namespace qf
