#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "timed_player.h"

namespace qf {

/// A sparse sample of a screen's pixels, enough to tell one state of the game from another.
using Glimpse = std::vector<Rgb>;

Glimpse glimpseOf(const QImage& screen);

/// The real game, full screen on an X server of its own that is as large as the stage.
class RealWindow {
public:
    RealWindow();
    ~RealWindow();

    /// Ends any game under way and starts one on a copy of the data folder. Gives the milliseconds
    /// until its first picture was on the screen.
    double launch(const std::filesystem::path& dataDir);
    void play(const std::vector<Move>& moves);
    /// Throws when the screen does not come to look like that.
    void await(const Glimpse& expected) const;

    qint64 processId() const { return game_.processId(); }

private:
    bool isBlack() const;
    void endGame();

    QTemporaryDir folder_;
    QProcess server_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    QFile frameBuffer_;
    /// The server's own pixels, which change as it paints.
    QImage screen_;
    QProcess game_;
};

}  // namespace qf
