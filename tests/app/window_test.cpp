#include <QDeadlineTimer>
#include <QPoint>
#include <QProcess>
#include <QtEndian>

#include "runtime/io/files.h"
#include "support/game_test.h"

namespace qf {
namespace {

/// Only a failing test waits this long.
constexpr int kPatienceMs = 90'000;
/// Time enough for the game to reach its first question, and for an answer to settle.
constexpr double kSettleMs = 10'000;

/// An X server of the stage's size, and the programs that use it.
class VirtualScreen {
public:
    VirtualScreen() {
        server_.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1280x768x24"});
        if (!server_.waitForReadyRead(kPatienceMs)) throw std::runtime_error("Xvfb did not start");
        environment_.insert("DISPLAY", ":" + server_.readLine().trimmed());
        environment_.insert("QT_QPA_PLATFORM", "xcb");
        environment_.insert("LC_ALL", "C.UTF-8");
        for (const char* name : {"LANGUAGE", "QT_SCALE_FACTOR"}) environment_.remove(name);
    }

    ~VirtualScreen() {
        server_.terminate();
        server_.waitForFinished();
    }

    std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments) const {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment_);
        process->start(program, arguments);
        return process;
    }

    QByteArray run(const QString& command) const {
        const QStringList words = command.split(' ');
        const auto process = start(words.first(), words.mid(1));
        if (!process->waitForFinished(kPatienceMs) || process->exitCode() != 0) {
            throw std::runtime_error(command.toStdString() + " failed");
        }
        return process->readAllStandardOutput();
    }

    bool comesToShow(const Image& picture) const {
        for (const QDeadlineTimer deadline(kPatienceMs); !deadline.hasExpired();) {
            if (shows(picture)) return true;
        }
        return false;
    }

private:
    bool shows(const Image& picture) const {
        // A dump ends with its pixels, four bytes each.
        constexpr int kPixels = kStageWidth * kStageHeight;
        const QByteArray dump = run("xwd -root -silent").last(4 * kPixels);
        for (int i = 0; i < kPixels; ++i) {
            const Rgb shown = qFromLittleEndian<Rgb>(dump.data() + 4 * i) & 0xffffff;
            if (shown != picture.pixel(i % kStageWidth, i / kStageWidth)) return false;
        }
        return true;
    }

    QProcess server_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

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
