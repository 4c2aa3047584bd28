/*
 * Runs the game on a virtual screen and reads the picture straight from the X server's memory. The
 * constructor starts Xvfb and maps its frame buffer into screen_; launch() then has to come before
 * play(), which sends taps through xdotool, and await(), which polls the same pixels. Waiting for
 * a picture ends in an exception after 20 s, whereas play() lasts as long as its moves.
 */
#include "real_window.h"

#include <thread>

#include "figures.h"
#include "runtime/io/files.h"

namespace qf {
namespace {

constexpr int kPatienceMs = 20'000;

void waitUntil(const std::function<bool()>& condition, const std::string& failure) {
    for (const Stopwatch watch; !condition();) {
        if (watch.elapsedMs() > kPatienceMs) throw std::runtime_error(failure);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

}  // namespace

Glimpse glimpseOf(const QImage& screen) {
    // At 1280 by 768 this gives 80 by 48, or 3840 pixels.
    constexpr int kStep = 16;
    Glimpse pixels;
    for (int y = 0; y < screen.height(); y += kStep) {
        for (int x = 0; x < screen.width(); x += kStep) {
            pixels.push_back(screen.pixel(x, y) & RGB_MASK);
        }
    }
    return pixels;
}

RealWindow::RealWindow() : frameBuffer_(folder_.filePath("Xvfb_screen0")) {
    const QString geometry = QString("%1x%2x24").arg(kStageWidth).arg(kStageHeight);
    // Xvfb writes its display number to stdout once it is ready, which is what the wait below is
    // for. Without -noreset the server would reset whenever its last client, such as a game,
    // closes.
    server_.start("Xvfb", {"-displayfd", "1", "-noreset", "-nocursor", "-screen", "0", geometry,
                           "-fbdir", folder_.path()});
    if (!server_.waitForReadyRead(kPatienceMs) || !frameBuffer_.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Xvfb did not start");
    }
    environment_.insert("DISPLAY", ":" + server_.readLine().trimmed());
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    environment_.insert("LC_ALL", "C.UTF-8");
    // The file ends with the pixels.
    const uchar* end = frameBuffer_.map(0, frameBuffer_.size()) + frameBuffer_.size();
    // The image wraps the mapped memory without copying it, so the mapping has to outlive the
    // image.
    screen_ = QImage(end - sizeof(QRgb) * kStageWidth * kStageHeight, kStageWidth, kStageHeight,
                     QImage::Format_RGB32);
}

RealWindow::~RealWindow() {
    endGame();
    server_.terminate();
    server_.waitForFinished();
}

double RealWindow::launch(const std::filesystem::path& dataDir) {
    endGame();
    // The old picture has to be gone, or the wait for the new one would end at once.
    waitUntil([this] { return isBlack(); }, "the window did not close");
    const std::filesystem::path copy = folder_.filePath("data").toStdString();
    // The copy below would fail on files that are already there.
    std::filesystem::remove_all(copy);
    std::filesystem::copy(dataDir, copy, std::filesystem::copy_options::recursive);

    QStringList arguments{"--data-dir", copy.c_str()};
    for (const std::string& argument : TimedPlayer::kArguments) arguments << toQt(argument);
    game_.setProcessEnvironment(environment_);
    const Stopwatch watch;
    game_.start((assetsDir().parent_path() / "quillfen").c_str(), arguments);
    waitUntil([this] { return !isBlack(); }, "the game showed no picture");
    return watch.elapsedMs();
}

void RealWindow::play(const std::vector<Move>& moves) {
    QString script;
    for (const auto& [tap, pauseMs] : moves) {
        if (tap) {
            script += QString("mousemove %1 %2 mousedown 1 mouseup 1 ")
                          .arg(qRound(tap->x))
                          .arg(qRound(tap->y));
        }
        // xdotool sleeps in seconds: 1200 ms becomes 1.2.
        script += QString("sleep %1 ").arg(pauseMs / 1000);
    }
    QProcess hand;
    hand.setProcessEnvironment(environment_);
    hand.start("xdotool", script.split(' ', Qt::SkipEmptyParts));
    // No time limit, since the script takes as long as all its pauses together.
    if (!hand.waitForFinished(-1) || hand.exitCode() != 0) {
        throw std::runtime_error("xdotool failed");
    }
}

void RealWindow::await(const Glimpse& expected) const {
    waitUntil([&] { return glimpseOf(screen_) == expected; },
              "the window does not show what the same moves showed off screen");
}

// Looks at the bottom right corner alone. The mask drops the alpha, as opaque black is 0xff000000.
bool RealWindow::isBlack() const {
    return (screen_.pixel(screen_.rect().bottomRight()) & RGB_MASK) == 0;
}

void RealWindow::endGame() {
    game_.kill();
    game_.waitForFinished();
}

}  // namespace qf
