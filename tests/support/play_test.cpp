/*
 * Plays the game through taps on named objects, each step starting from the screen where the one
 * before it ended. A run goes from the menu to the character choice and on to an editor page,
 * where items, colours, slots and the action bar can be used. Paths are built from the page that
 * is showing at the moment of the call, so they must be asked for anew after a page change.
 */
#include "support/play_test.h"

#include "runtime/io/store.h"

namespace qf {
namespace {

/// The tab of a page that shelves a category; 0 when the page has none.
int tabWith(const EditorPage& page, int category) {
    // Tabs count from 1 and tabAt gives null past the last one, which leaves 0 free to mean none.
    for (int tab = 1; page.tabAt(tab); ++tab) {
        if (std::ranges::count(page.tabAt(tab)->shelves, category, &Shelf::category) > 0) {
            return tab;
        }
    }
    return 0;
}

}  // namespace

void PlayTest::startAtMenu(std::vector<std::string> arguments) {
    // Without a server, the default consent script applies at once.
    arguments.insert(arguments.begin(),
                     {"--set", "ads=off", "--set", "consent_url=" + kDeadServer});
    launch(std::move(arguments));
    drive->start();
    waitUntil([this] { return game().currentFrame() == kMenu; });
    drive->wait(3500);
}

void PlayTest::startInEditor(Figure figure, std::vector<std::string> arguments) {
    startAtMenu(std::move(arguments));
    // The rewards are stored before the editor is entered, so that its pages find their tabs
    // unlocked.
    for (const EditorPage& page : editorPages()) Tabs::sharedObj().setInteger(page.rewardKey, 1);
    drive->tap("play_btn");
    choose(figure);
}

void PlayTest::declineRating() {
    for (const char* path : {"stage.ratePrompt.later", "stage.reviewSheet.close"}) {
        if (drive->canTap(path)) drive->tap(path);
    }
}

void PlayTest::choose(Figure figure) {
    tapWhenReady(figure == Figure::Girl ? "char1" : "char2");
    drive->wait(kSettleMs);
}

void PlayTest::pressBar(std::string_view button) {
    drive->tap("bar_mc." + std::string(button));
    drive->wait(kSettleMs);
}

void PlayTest::openTab(int tab) {
    drive->tap(inPanel("ctrl_mc" + std::to_string(tab)));
    drive->wait(kSettleMs);
}

std::string PlayTest::bringIntoSight(int category, int item) {
    // A category that is missing here is looked for on the other page: forward from the face page,
    // back from any other. The tab is then looked up again, because page() has changed.
    if (tabWith(game().page(), category) == 0) {
        pressBar(game().page().isFacePage() ? "next_btn" : "back_btn");
    }
    const int tab = tabWith(game().page(), category);
    // The panel's frame number is the number of its open tab.
    if (game().panel().currentFrame() != tab) openTab(tab);

    const std::string folder(figure().wardrobe().category(category).folder);
    std::string path = inPanel("mc_clip1." + folder + "." + partName(item));
    // At most one press for each stop of the strip: with three stops, three presses. If the item
    // is still out of reach, the path is returned all the same, and it is the caller's tap that
    // meets the problem.
    for (std::size_t left = game().page().tabAt(tab)->stops.size();
         left > 0 && !drive->canTap(path); --left) {
        drive->tap(inPanel("next_btn"));
    }
    return path;
}

Rgb PlayTest::paint(Point spot) {
    // The spot is in the panel's coordinates, while the screenshot and the tap use the stage's.
    // The colour is read before the tap, which may change the picture.
    const Point onStage = game().panel().localToGlobal(spot);
    const Rgb seen =
        drive->screenshot().pixel(static_cast<int>(onStage.x), static_cast<int>(onStage.y));
    drive->tap(onStage);
    return seen;
}

void PlayTest::nudge(std::initializer_list<int> buttons) {
    for (const int button : buttons) drive->tap(inPanel("pad." + partName(button)));
}

void PlayTest::save(int slot) {
    drive->tap("save_btn");
    drive->tap(slotButton(slot));
    // The question whether to overwrite is answered only if it has come up.
    if (drive->canTap("over_btn.yes_btn")) drive->tap("over_btn.yes_btn");
    tapWhenReady(std::string(screensOf(game().page().figure).slotDialog) + ".close");
}

void PlayTest::load(int slot) {
    drive->tap("load_btn");
    drive->tap(slotButton(slot));
    drive->wait(2 * kSettleMs);
}

const CharacterRecord& PlayTest::record() const {
    return game().character(figure().wardrobe().figure).personArray;
}

std::string PlayTest::inPanel(std::string_view path) const {
    return std::string(game().page().panel) + "." + std::string(path);
}

std::string PlayTest::slotButton(int slot) const {
    return std::string(screensOf(game().page().figure).slotDialog) + ".btn" + std::to_string(slot);
}

Image PlayTest::scene() const {
    Image image(kStageWidth, kStageHeight, 0);
    Sprite& shown = game().child("save_mc");
    image.draw(shown, shown.matrix());
    return image;
}

}  // namespace qf
