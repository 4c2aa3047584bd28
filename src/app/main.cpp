#include <iostream>
#include <random>

#include <QDateTime>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QUrl>

#include "app/audio_output.h"
#include "app/failures.h"
#include "app/game.h"
#include "app/route_watch.h"
#include "app/window.h"
#include "runtime/io/files.h"

namespace qf {
namespace {

/// The first sound comes seconds later, and nothing on the first screen needs the network, so
/// neither the audio device nor the routing table need hold up the first picture.
constexpr int kAudioDelayMs = 300;

RuntimeOptions realWorld() {
    RuntimeOptions host;
    const QScreen& screen = *QGuiApplication::primaryScreen();
    const QSize pixels = screen.size() * screen.devicePixelRatio();
    host.system.screenWidth = pixels.width();
    host.system.screenHeight = pixels.height();
    host.system.language = QLocale::system().bcp47Name().toStdString();
    host.startTimeMs = QDateTime::currentMSecsSinceEpoch();
    host.seed = std::random_device{}();
    host.openLink = [](const std::string& url) { QDesktopServices::openUrl(QUrl(toQt(url))); };
    return host;
}

int play(int argc, char** argv) {
    const Options options = parseOptions({argv + 1, argv + argc});
    if (options.help) {
        std::cout << "Quillfen, a dress-up game.\n\n" << optionsHelp();
        return 0;
    }
    // An unusable data folder is refused before the display, as a bad option is.
    prepareDataFolder(options.dataDir);
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        throw std::runtime_error("there is no display to open the window on");
    }
    routeQtMessages(options);
    // The game paints in software, so it need not load the graphics drivers.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    int nameOnly = 1;
    const QGuiApplication qt(nameOnly, argv);

    Game game(options, realWorld());
    Window window(game.runtime());
    game.start();
    if (options.windowed) {
        window.showNormal();
    } else {
        window.setGeometry(window.screen()->geometry());
        window.showFullScreen();
    }
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<RouteWatch> routes;
    QTimer::singleShot(kAudioDelayMs, &window, [&] {
        audio = std::make_unique<AudioOutput>();
        routes = std::make_unique<RouteWatch>(
            [](bool reachable) { application().setOnline(reachable); });
    });
    return QGuiApplication::exec();
}

}  // namespace
}  // namespace qf

int main(int argc, char** argv) {
    return qf::runReportingFailure([&] { return qf::play(argc, argv); });
}
