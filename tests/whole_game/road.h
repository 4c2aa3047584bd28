#pragma once

#include "game/slots/slot_store.h"
#include "player.h"
#include "support/play_test.h"

namespace qf {

/// What each of the eight save slots holds, the girl's first.
using SlotContents = std::vector<std::optional<SavedCharacter>>;

/// Reads them in the run under way.
SlotContents readSlots();

/// A new player's way through the whole game, with the default settings and by real presses.
///
/// Each leg checks what the player sees. Those that write files accept the error notice, but only
/// when a write has failed.
class Road : public PlayTest {
protected:
    /// The run writes its stores as it ends, and those writes are counted here.
    ~Road() override { drive.reset(); }

    using Leg = void (Road::*)();
    static const std::vector<Leg>& legs();

    void walk();
    /// Ends the run under way, if any, and starts the game on `device`.
    void restart();
    Player player() const { return Player(*drive); }

    std::string device = "android";
    /// Which write fails, counting from 1 over all runs; 0 for none.
    int failingWrite = 0;
    int writes = 0;
    /// What the game has reported as saved.
    SlotContents saved = SlotContents(2 * kSlotCount);

private:
    void consent();
    void playWithItsInterstitial();
    void dressTheGirl();
    void photographAndExport();
    void dressTheBoy();
    void restartAndLoad();
    void browseMoreGames();
    void readThePrivacyText();
    void chooseAnotherLanguage();
    void pauseAndLeave();

    void dress(Figure figure);
    void visitEveryTab();
    void saveInto(Figure figure, int slot);
    /// Presses a button that makes a picture, and checks that one has come of it.
    void expectPictureFrom(std::string_view button, const std::filesystem::path& folder);
    bool writeFailedSince(int earlierWrites) const;
};

}  // namespace qf
