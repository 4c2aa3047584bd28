#pragma once

#include <span>

#include "app/driver.h"

namespace qf {

/// A sensible grown-up, who agrees to what is asked, closes what is in the way and can wait.
/// Whatever cannot be done within a minute of game time throws: the player is stranded.
class Player {
public:
    explicit Player(Driver& drive) : drive_(drive) {}

    /// Clears the way until the object can be tapped.
    void getTo(std::string_view path);
    void tap(std::string_view path);
    /// Goes on from any screen to the character choice.
    void getToTheChoice();

private:
    /// Presses `onward` buttons too, when nothing is in the way.
    void persevere(std::string_view path, std::span<const std::string_view> onward);
    bool tapOneOf(std::span<const std::string_view> paths);
    bool tellAge();

    Driver& drive_;
};

/// The failures dropped since the last call, apart from the one that the game is known to drop.
std::vector<std::string> takeUnexpectedFailures();

}  // namespace qf
