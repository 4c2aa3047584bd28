/*
 * Plays the game from its first launch to its exit as a chain of legs, each leaving the screen
 * where the next one begins, so their order matters. `restart` launches the game and counts its
 * file writes, of which one chosen write can be refused. The saving legs note in `saved` what each
 * slot then holds, and `restartAndLoad` holds the disk and the loaded figures against that. Where
 * the refused write falls within a save or an export, the checks expect the error notice or skip
 * the count of pictures.
 */
#include "whole_game/road.h"

#include "runtime/io/files.h"
#include "runtime/text/text_field.h"

namespace qf {
namespace {

using testing::IsEmpty;

constexpr int kGirlSlot = 2;
constexpr int kBoySlot = 3;

// Slots count from 1 and the contents from 0, the girl's first. With four slots each, the boy's
// slot 3 is at 4 + 3 - 1 = 6. `readSlots` has to fill its list in this same order.
std::size_t indexOf(Figure figure, int slot) {
    return (figure == Figure::Girl ? 0 : kSlotCount) + slot - 1;
}

// Counts only files that decode as an image, so a half-written picture does not pass for one. A
// folder that does not exist yet sets the error code instead of throwing, and counts as 0.
int picturesIn(const std::filesystem::path& folder) {
    int count = 0;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (Image::decode(File(entry.path()).read().value_or(""))) ++count;
    }
    return count;
}

}  // namespace

SlotContents readSlots() {
    SlotContents contents;
    for (const Figure figure : kFigures) {
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            contents.push_back(SlotStore(figure, slot).read());
        }
    }
    return contents;
}

const std::vector<Road::Leg>& Road::legs() {
    static const std::vector kLegs{
        &Road::consent,
        &Road::playWithItsInterstitial,
        &Road::dressTheGirl,
        &Road::photographAndExport,
        &Road::dressTheBoy,
        &Road::restartAndLoad,
        &Road::browseMoreGames,
        &Road::readThePrivacyText,
        &Road::chooseAnotherLanguage,
        &Road::pauseAndLeave,
    };
    return kLegs;
}

void Road::walk() {
    for (const Leg leg : legs()) (this->*leg)();
}

// Failures of the old run are collected before `launch` replaces it; the first call has no run to
// ask.
void Road::restart() {
    if (drive) {
        EXPECT_THAT(takeUnexpectedFailures(), IsEmpty());
    }
    launch({"--device", device});
    // Set before `start`, so that writes made while starting count too. `writes` goes on counting
    // over restarts, and since it is at least 1 here, a `failingWrite` of 0 refuses nothing.
    files().mayWrite = [this](const auto&) { return ++writes != failingWrite; };
    drive->start();
}

void Road::consent() {
    restart();
    for (const char* button : {"agebtns9_age.b3", "agebtns9_age.b5", "btn_ok", "btn_yes"}) {
        tapWhenReady(button);
    }
    if (device == "ios") tapWhenReady("stage.trackingPrompt.allow");
    waitUntil([this] { return drive->canTap("play_btn"); });
}

void Road::playWithItsInterstitial() {
    drive->tap("play_btn");
    tapWhenReady("stage.sampleAd.close");
    waitUntil([this] { return drive->canTap("char1"); });
}

void Road::dressTheGirl() {
    dress(Figure::Girl);
    saveInto(Figure::Girl, kGirlSlot);
    pressBar("back_btn");
    drive->tap("btnSave");
    pressBar("next_btn");
}

void Road::photographAndExport() {
    drive->tap("show_btn");
    if (device != "desktop") tapWhenReady("stage.photoPrompt.allow");
    tapWhenReady("stage.houseAdvert.close");
    expectPictureFrom("pic_btn", dataDir / "pictures");
    player().tap("wallpaper01.okBtn");
    expectPictureFrom("btnSave", dataDir / "pictures");
    if (device == "android") expectPictureFrom("btnWall", dataDir / "user");
    player().tap("replay_btn");
}

void Road::dressTheBoy() {
    dress(Figure::Boy);
    saveInto(Figure::Boy, kBoySlot);
    drive->tap("show_btn");
    tapWhenReady("stage.houseAdvert.close");
    player().getTo("pic_btn");
}

void Road::restartAndLoad() {
    restart();
    player().getTo("play_btn");
    EXPECT_EQ(readSlots(), saved);
    for (const auto& [figure, slot] :
         {std::pair(Figure::Girl, kGirlSlot), std::pair(Figure::Boy, kBoySlot)}) {
        const std::optional<SavedCharacter>& character = saved[indexOf(figure, slot)];
        // A refused save leaves its entry as it was, and there is nothing to load from an empty
        // one.
        if (!character) continue;
        player().getToTheChoice();
        choose(figure);
        EXPECT_FALSE(drive->get(game().page().rewardKey).visible()) << "the reward is for good";
        load(slot);
        EXPECT_EQ(record(), toCharacterRecord(character->chnge_arr));
    }
}

void Road::browseMoreGames() {
    drive->tap("more_btn");
    drive->wait(kSettleMs);
    drive->tap("stage.moreGames.row0");
    drive->wait(2 * kSettleMs);
    EXPECT_EQ(openedLinks.size(), 1U);
    player().getToTheChoice();
}

void Road::readThePrivacyText() {
    drive->tap("btnMainPrivacy");
    EXPECT_THAT(drive->get<TextField>("stage.policy.txt").text(),
                testing::StartsWith("Quillfen's privacy rules"));
    drive->tap("stage.policy.btnClose");
}

void Road::chooseAnotherLanguage() {
    drive->tap("mcComboBox");
    tapWhenReady("mcComboBox.de");
    choose(Figure::Girl);
    EXPECT_EQ(drive->get<TextField>("bar_mc.next_btn.next_txt").text(), "WEITER");
}

// Losing the focus brings up a dialog that has to keep the editor's buttons out of reach until it
// is answered. The back key likewise may only ask; the game exits on the answer.
void Road::pauseAndLeave() {
    application().setFocused(false);
    drive->wait(kSettleMs);
    application().setFocused(true);
    EXPECT_FALSE(drive->canTap("bar_mc.next_btn"));
    drive->tap("stage.resume_ui.leaveui_yes");
    EXPECT_EQ(game().sounds.musicVolume(), 1);

    application().pressKey(Key::Back);
    EXPECT_FALSE(application().hasExited());
    drive->tap("stage.leave_ui.leaveui_yes");
    EXPECT_TRUE(application().hasExited());
    EXPECT_THAT(takeUnexpectedFailures(), IsEmpty());
}

void Road::dress(Figure figure) {
    choose(figure);
    visitEveryTab();
    pressBar("next_btn");
    visitEveryTab();
}

// Works on the page that is showing, so `dress` calls it once on each side of the next button. The
// reward is collected before the tabs are gone through.
void Road::visitEveryTab() {
    const EditorPage& page = game().page();
    drive->tap(page.rewardKey);
    tapWhenReady("stage.sampleAd.collect");
    drive->wait(kSettleMs);
    for (const Tab& tab : page.tabs) {
        pick(tab.category(), 2);
        EXPECT_EQ(figure().shownItem(tab.category()), 2);
        // Only these categories have the colour panel that the two taps open and close.
        if (!figure().wardrobe().isRecolourable(tab.category())) continue;
        drive->tap("colorP");
        drive->tap("colorBack");
    }
}

// The notice must play exactly when the refused write fell within this save. On success the slot
// is read back from the store, and `value` throws if it is still empty; on refusal `saved` keeps
// the earlier contents, which must then still be on disk.
void Road::saveInto(Figure figure, int slot) {
    const int earlierWrites = writes;
    drive->tap("save_btn");
    drive->tap(slotButton(slot));
    const auto* notice = dynamic_cast<MovieClip*>(drive->find("stage.mcAnimTextErr"));
    const bool refused = notice && notice->isPlaying();
    EXPECT_EQ(refused, writeFailedSince(earlierWrites));
    if (!refused) saved[indexOf(figure, slot)] = SlotStore(figure, slot).read().value();
    player().getTo("save_btn");
}

void Road::expectPictureFrom(std::string_view button, const std::filesystem::path& folder) {
    // Getting to the button comes first, so that files written on the way count neither as its
    // picture nor as its failure.
    player().getTo(button);
    const int before = picturesIn(folder);
    const int earlierWrites = writes;
    drive->tap(button);
    drive->wait(kSettleMs);
    if (!writeFailedSince(earlierWrites)) {
        EXPECT_EQ(picturesIn(folder), before + 1) << button;
    }
}

// True when the refused write came after `earlierWrites` and no later than now. With write 5
// refused, a span from 4 to 6 has it, and one from 5 to 6 does not.
bool Road::writeFailedSince(int earlierWrites) const {
    return earlierWrites < failingWrite && failingWrite <= writes;
}

}  // namespace qf
