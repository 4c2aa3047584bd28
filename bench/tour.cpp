#include "tour.h"

#include "game/clips/figure_clip.h"
#include "game/slots/slot_store.h"
#include "routes.h"

namespace qf {
namespace {

/// A new screen is set up on the tick after the press, and a strip is placed 5 ms after that.
constexpr double kSetUpMs = 60;
/// Long enough for the renderer to drop its spare rasters, so that every press finds it cold.
constexpr double kRestMs = 2 * kSettleMs;

class Tour {
public:
    explicit Tour(QSize screen) : player_(screen) {}

    std::map<Work, Frames> play() {
        player_->start();
        reachMenu(player_);
        scrollPanels();
        player_.tap("play_btn");
        for (const Figure figure : kFigures) {
            rest();
            tapFigure(player_, figure);
            arrive();
            dressFromEveryTab();
            changeScreen("bar_mc.next_btn");
            dressFromEveryTab();
            openDialogs();
            changeScreen("bar_mc.back_btn");
            changeScreen("bar_mc.next_btn");
            changeScreen("bar_mc.show_btn");
            player_.tap("replay_btn");
        }
        return std::move(frames_);
    }

private:
    /// Counts the frames since the last count as this work.
    void count(Work work) {
        for (const Frame& frame : player_.takeFrames()) frames_[work].push_back(frame);
    }

    void settle(Work work) {
        player_.wait(kRestMs);
        count(work);
    }

    /// Lets everything come to rest without counting it.
    void rest() {
        player_.wait(kRestMs);
        player_.takeFrames();
    }

    /// Counts the frames from a press until all that it opens is there as one.
    void countOpening(Work work) {
        player_.wait(kSetUpMs);
        Frame& sum = frames_[work].emplace_back();
        for (const Frame& frame : player_.takeFrames()) {
            sum.elapsedMs += frame.elapsedMs;
            sum.processorMs += frame.processorMs;
        }
    }

    void arrive() {
        countOpening(Work::NewScreen);
        settle(Work::FigureTween);
    }

    void changeScreen(const std::string& button) {
        player_.await(button);
        player_.takeFrames();
        player_.tap(button);
        arrive();
    }

    void scrollPanels() {
        for (const auto& [opener, closer] : {std::pair{"more_btn", "stage.moreGames.btnClose"},
                                             std::pair{"btnPrv", "stage.btnClose"}}) {
            player_.tap(opener);
            rest();
            for (const double direction : {-1, -1, 1, 1}) {
                player_.drag({600, 384 - 200 * direction}, {0, 10 * direction}, 40);
                settle(Work::PanelScrolling);
            }
            player_.tap(closer);
            rest();
        }
    }

    void dressFromEveryTab() {
        const EditorPage& page = gameOf(player_).page();
        for (int tab = 1; page.tabAt(tab); ++tab) {
            const bool opened = tab == page.openingTab;
            tapTab(player_, tab);
            if (!opened) countOpening(Work::FirstTab);
            settle(Work::PopIn);
            flickStrip();
            for (const Shelf& shelf : page.tabAt(tab)->shelves) wear(tab, shelf.category);
        }
    }

    void flickStrip() {
        const Point centre = player_->pressPoint(inPanel(player_, "p"));
        for (const double direction : {-1, 1}) {
            player_.drag({centre.x - 200 * direction, centre.y}, {10 * direction, 0}, 40);
            count(Work::StripDrag);
            player_.drag({centre.x - 200 * direction, centre.y}, {80 * direction, 0}, 4);
            count(Work::StripDrag);
            settle(Work::Coasting);
        }
    }

    /// Picks the category's third item, and gives it a few colours if it takes any.
    void wear(int tab, int category) {
        const Wardrobe& wardrobe = gameOf(player_).liveFigure().wardrobe();
        const std::string item =
            inPanel(player_, std::string(wardrobe.category(category).folder) + ".p3");
        for (std::size_t left = gameOf(player_).page().tabAt(tab)->stops.size();
             left > 0 && !player_->canTap(item); --left) {
            player_.tap(inPanel(player_, "next_btn"));
        }
        rest();
        player_.tap(item);
        count(Work::Pick);
        if (!wardrobe.isRecolourable(category)) return;
        rest();
        for (const Point spot : {Point{40, 200}, Point{200, 260}, Point{300, 30}}) {
            player_.tap(gameOf(player_).panel().localToGlobal(spot));
            count(Work::Recolour);
        }
        tapTab(player_, tab);
        rest();
    }

    void openDialogs() {
        const std::string slots(screensOf(gameOf(player_).page().figure).slotDialog);
        const auto press = [this](const std::string& button) {
            player_.tap(button);
            settle(Work::Dialogs);
        };
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            for (int i = 0; i < kBackdropCount / kSlotCount; ++i) {
                player_.tap("bar_mc.wall_btn");
                count(Work::Backdrop);
            }
            press("save_btn");
            // Saving waits for the disk, which is not the work of a frame.
            player_.tap(slots + ".btn" + std::to_string(slot));
            rest();
            press(slots + ".close");
        }
        press("reset_btn");
        press("zc_mc.no_btn");
        press("load_btn");
        press(slots + ".close");
    }

    TimedPlayer player_;
    std::map<Work, Frames> frames_;
};

}  // namespace

std::map<Work, Frames> tourTheGame(QSize screen) {
    return Tour(screen).play();
}

}  // namespace qf
