/*
 * Gets through the game as a user would, by tapping what can be tapped and waiting in between.
 * getTo, tap and getToTheChoice all rest on persevere, which repeats small steps until its target
 * is tappable or patience runs out. The game's clock in the scheduler measures that time.
 * takeUnexpectedFailures stands apart and empties the dispatcher's list of dropped failures.
 */
#include "player.h"

#include <algorithm>
#include <array>
#include <utility>

#include "runtime/core/dispatch.h"
#include "runtime/time/scheduler.h"

namespace qf {
namespace {

constexpr double kPatienceMs = 60'000;
constexpr double kGlanceMs = 200;

/// The way out of each dialog.
constexpr auto kWaysOut = std::to_array<std::string_view>({
    "stage.sampleAd.close",
    "stage.consentForm.accept",
    "stage.trackingPrompt.allow",
    "stage.photoPrompt.allow",
    "stage.ratePrompt.later",
    "stage.reviewSheet.close",
    "stage.resume_ui.leaveui_yes",
    "stage.leave_ui.leaveui_no",
    "stage.NNetworkDialogMc.okBtn",
    "stage.houseAdvert.close",
    "stage.houseAdvert.spareClose",
    "stage.moreGames.btnClose",
    "stage.policy.btnClose",
    "ctrlEU.btn_yes",
    "ctrlEU.btn_back",
    "over_btn.no_btn",
    "saveMC1.close",
    "saveMC2.close",
    "zc_mc.no_btn",
    "wallpaper01.okBtn",
});

constexpr auto kTowardsTheChoice = std::to_array<std::string_view>(
    {"btn_mc.play_btn", "bar_mc.next_btn", "bar_mc.show_btn", "btn_mc.replay_btn"});

// Climbs to the root first, so the names read from the outermost parent down, joined by dots.
std::string pathOf(const DisplayObject& object) {
    return (object.parent() ? pathOf(*object.parent()) + "." : "") + object.name();
}

}  // namespace

void Player::getTo(std::string_view path) {
    persevere(path, {});
}

void Player::tap(std::string_view path) {
    getTo(path);
    drive_.tap(path);
}

void Player::getToTheChoice() {
    persevere("char1", kTowardsTheChoice);
}

void Player::persevere(std::string_view path, std::span<const std::string_view> onward) {
    // Each round makes at most one move, because the calls below stop at the first that succeeds:
    // dialogs, then the age form, then the onward buttons. The target is tested again after each
    // wait, so a target that is tappable from the start costs no time.
    for (const double end = scheduler().now() + kPatienceMs; !drive_.canTap(path);) {
        if (scheduler().now() > end || application().hasExited()) {
            throw std::runtime_error("stranded on the way to " + std::string(path) + ", facing " +
                                     pathOf(*stage().hitTest(kStageRect.centre()).touched));
        }
        // The language list stays open for as long as the pointer is on it.
        if (!tapOneOf(kWaysOut) && !tellAge() && !tapOneOf(onward)) stage().pointerLeft();
        drive_.wait(kGlanceMs);
    }
}

// Taps just the first path that can be tapped, so the order of the list is the order of
// preference. An empty list gives false.
bool Player::tapOneOf(std::span<const std::string_view> paths) {
    const auto found = std::ranges::find_if(paths, [&](auto path) { return drive_.canTap(path); });
    if (found != paths.end()) drive_.tap(*found);
    return found != paths.end();
}

bool Player::tellAge() {
    // One key that can be tapped stands for the whole form being up.
    if (!drive_.canTap("ctrlEU.agebtns9_age.bb")) return false;
    for (const std::string key : {"bb", "bb", "b4", "b0"}) drive_.tap("ctrlEU.agebtns9_age." + key);
    drive_.tap("ctrlEU.btn_ok");
    return true;
}

std::vector<std::string> takeUnexpectedFailures() {
    // The exchange leaves the shared list empty, so a failure is handed out only once.
    std::vector<std::string> failures = std::exchange(dispatchState().dropped, {});
    // The page of the boy's hats asks for more items than it holds.
    std::erase(failures, R"("headwear" has no child "p11")");
    return failures;
}

}  // namespace qf
