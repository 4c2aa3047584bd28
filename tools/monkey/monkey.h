#pragma once

#include "aim.h"
#include "canvas.h"
#include "sandbox.h"
#include "sights.h"

namespace qf {

/// Plays the game at random. The same seed and options give the same play.
class Monkey {
public:
    /// With --verbose among the game's options, every move joins the debug output.
    Monkey(std::uint32_t seed, std::vector<std::string> gameOptions);

    /// Makes one move. A finding throws, and the next move then starts the game again.
    void move();

    /// The presses, drags, keys, changes of focus and changes of network so far.
    int events() const { return events_; }
    const Driver& drive() { return sandbox_.drive(); }
    void report(std::ostream& out) const;

private:
    void startGame();
    void checkTheWayBack();

    void tapSomething() { tap(aim_.atSomething(drive())); }
    void tapBlindly() { tap(aim_.blindly()); }
    void drum();
    void drag();
    void pressKey();
    void goAway();
    void switchNetwork();
    void linger();
    void paint();

    void tap(Point point);
    void dragPointer(std::string_view command, Point point, void (Stage::*input)(Point));
    void setFocused(bool focused);
    void wait(int ms);
    /// Mostly no time at all or a few ticks, so that inputs fall into tweens and page changes.
    void hesitate();

    std::vector<std::string> gameOptions_;
    Dice dice_;
    Aim aim_{dice_};
    Sights sights_;
    Sandbox sandbox_;
    /// None while no game is running.
    std::optional<Canvas> canvas_;
    int events_ = 0;
    int starts_ = 0;
    int waysBack_ = 0;
};

}  // namespace qf
