/*
 * Gives real programs an X display of their own and checks what they put on it. The constructor
 * starts the server and prepares an environment that points to it, which every program started
 * here receives. Checks on the screen or the keyboard focus run small X tools and read their
 * output, and can be repeated until they hold.
 */
#include "support/virtual_screen.h"

#include <QDeadlineTimer>
#include <QtEndian>

#include "runtime/display/stage.h"

namespace qf {

VirtualScreen::VirtualScreen() {
    // With -displayfd the server picks a free display and writes its number to standard output
    // once it is ready, so parallel tests do not collide. With -noreset it keeps its state when
    // the last client leaves.
    server_.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1280x768x24"});
    if (!server_.waitForReadyRead(kPatienceMs)) throw std::runtime_error("Xvfb did not start");
    environment_.insert("DISPLAY", ":" + server_.readLine().trimmed());
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    environment_.insert("LC_ALL", "C.UTF-8");
    // These would otherwise pass from the tester's own session into the programs.
    for (const char* name : {"LANGUAGE", "QT_SCALE_FACTOR"}) environment_.remove(name);
}

VirtualScreen::~VirtualScreen() {
    server_.terminate();
    server_.waitForFinished();
}

std::unique_ptr<QProcess> VirtualScreen::start(const QString& program,
                                               const QStringList& arguments) const {
    // Returns without waiting for the program to start; destroying the QProcess kills a program
    // that still runs.
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment_);
    process->start(program, arguments);
    return process;
}

QByteArray VirtualScreen::run(const QString& command) const {
    const QStringList words = command.split(' ');
    const auto process = start(words.first(), words.mid(1));
    // A program that could not be started also ends up here, as waitForFinished then gives false.
    if (!process->waitForFinished(kPatienceMs) || process->exitCode() != 0) {
        throw std::runtime_error(command.toStdString() + " failed");
    }
    return process->readAllStandardOutput();
}

bool VirtualScreen::comesTrue(const std::function<bool()>& condition) const {
    // The deadline is looked at only between questions, so a slow condition can overrun it.
    for (const QDeadlineTimer deadline(kPatienceMs); !deadline.hasExpired();) {
        if (condition()) return true;
    }
    return false;
}

bool VirtualScreen::comesToShow(const Image& picture) const {
    return comesTrue([&] { return shows(picture); });
}

bool VirtualScreen::focusIsOn(const QString& windowName) const {
    // Before any window has the keyboard, the question has no answer and fails.
    const auto process = start("xdotool", {"getwindowfocus", "getwindowname"});
    return process->waitForFinished(kPatienceMs) && process->exitCode() == 0 &&
           process->readAllStandardOutput().trimmed() == windowName;
}

bool VirtualScreen::shows(const Image& picture) const {
    // A dump ends with its pixels, four bytes each.
    constexpr int kPixels = kStageWidth * kStageHeight;
    // Taking the bytes from the end skips the header, whose length varies.
    const QByteArray dump = run("xwd -root -silent").last(4 * kPixels);
    for (int i = 0; i < kPixels; ++i) {
        // The fourth byte is no colour and is masked off: bytes 33 22 11 ff read as 0xff112233 and
        // compare as 0x112233.
        const Rgb shown = qFromLittleEndian<Rgb>(dump.data() + 4 * i) & 0xffffff;
        if (shown != picture.pixel(i % kStageWidth, i / kStageWidth)) return false;
    }
    return true;
}

}  // namespace qf
