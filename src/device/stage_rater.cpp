/*
 * Decides when to ask for a rating and shows the dialogs for it. Launches, events and moments are
 * kept in a store, so they add up over several runs, and hasMetConditions compares them with the
 * limits from setConditions. The caller has to consult it, since the dialogs open without
 * checking. Whichever dialog is up is held in shown_, which keeps a second from opening over it.
 */
#include "device/stage_rater.h"

#include <algorithm>

#include "runtime/core/dispatch.h"
#include "runtime/core/settings.h"
#include "runtime/display/stage.h"
#include "runtime/io/store.h"
#include "runtime/time/calendar.h"
#include "ui/prompt.h"
#include "ui/widgets.h"

namespace qf {
namespace {

// Moments are stored as minutes since the Unix epoch.
constexpr std::string_view kFirstLaunch = "firstLaunch";
constexpr std::string_view kLastAsked = "lastAsked";
constexpr std::string_view kLaunches = "launches";
constexpr std::string_view kEvents = "events";
constexpr std::string_view kDeclined = "declined";

Store& counts() {
    return openStore("appRater");
}

int minuteNow() {
    return static_cast<int>(currentTimeMs() / 60'000);
}

// Gives fractions of a day: 2160 minutes make 1.5. The cast has the subtraction done in double.
double daysSince(std::string_view key) {
    return (static_cast<double>(minuteNow()) - counts().integer(key)) / (24 * 60);
}

void countOne(std::string_view key) {
    constexpr int kPlenty = 1'000'000;
    // Capping before adding keeps the count from overflowing: it rises to 1,000,001 and stays
    // there.
    counts().setInteger(key, std::min(counts().integer(key), kPlenty) + 1);
}

// Five stars and a close button that share one listener. Each just removes the sheet, so which
// star was pressed is not passed on.
class StarSheet : public ui::SystemOverlay {
public:
    StarSheet() {
        const Listener close{this, &StarSheet::onBackKey};
        add<Shape>("card", ui::card({310, 234, 660, 300}, ui::kSky));
        addChild(ui::icon("heart", {640, 314}, 84));
        for (int star = 1; star <= 5; ++star) {
            // The stars start at x 362, 476, 590, 704 and 818. The row ends at 918, which centres
            // it on the card.
            const Rect box{248.0 + 114 * star, 380, 100, 100};
            add<ui::IconButton>("star" + std::to_string(star), box, ui::kWhite, "star")
                .addEventListener(MouseEvent::CLICK, close);
        }
        add<ui::IconButton>("close", Rect{916, 212, 72, 72}, ui::kCoral, "close")
            .addEventListener(MouseEvent::CLICK, close);
    }

private:
    void onBackKey() override { removeFromParent(); }
};

}  // namespace

// A desktop keeps InstallerStore::Other and has no in-app review.
StageRater::StageRater(DeviceKind kind) : inAppReview(kind != DeviceKind::Desktop) {
    if (kind == DeviceKind::Android) installer = InstallerStore::GooglePlay;
    if (kind == DeviceKind::Ios) installer = InstallerStore::AppStore;
}

void StageRater::setApplicationId(const std::string& id, Implementation implementation) {
    // The identifier is only logged; an empty one is replaced by the setting "application_id".
    debugLog("[AppRater] rating " + (id.empty() ? setting("application_id") : id) + " in the " +
             (implementation == Implementation::Ios ? "iOS" : "Android") + " store");
}

void StageRater::setConditions(const RatingConditions& conditions) {
    conditions_ = conditions;
    // Written once and then left alone, so that calling this at each start does not push back the
    // days counted from the first launch.
    if (!counts().has(kFirstLaunch)) counts().setInteger(kFirstLaunch, minuteNow());
}

void StageRater::applicationLaunched() {
    countOne(kLaunches);
}

void StageRater::userDidSignificantEvent() {
    countOne(kEvents);
}

bool StageRater::hasMetConditions() const {
    // A refusal outweighs the rest: once the player has declined, no count or waiting time brings
    // the question back.
    return !counts().flag(kDeclined) &&
           counts().integer(kLaunches) >= conditions_.launchesUntilPrompt &&
           counts().integer(kEvents) >= conditions_.significantEventsUntilPrompt &&
           daysSince(kFirstLaunch) >= conditions_.daysUntilPrompt &&
           daysSince(kLastAsked) >= conditions_.daysBeforeReminding;
}

void StageRater::requestReview() {
    if (isAsking()) return;
    // Stamped on opening, not on answering, so a sheet that is closed at once still starts the
    // wait before the next reminder.
    counts().setInteger(kLastAsked, minuteNow());
    showStars();
}

void StageRater::showRateDialog(const RatingTexts& texts) {
    if (isAsking()) return;
    counts().setInteger(kLastAsked, minuteNow());
    const auto decline = [] { counts().setFlag(kDeclined, true); };
    // The star sheet goes up before the event, so listeners of SELECTED_RATE already find isAsking
    // true.
    const auto rate = [this] {
        showStars();
        dispatchEvent(SELECTED_RATE);
    };
    // "later" needs no callback: the moment stored above already puts the next question off by
    // daysBeforeReminding.
    shown_ = &ui::Prompt::show("ratePrompt", texts.title, texts.message,
                               {{"never", texts.neverAskAgain, "close", {this, decline}},
                                {"later", texts.askMeLater, "pause", {}},
                                {"rate", texts.labelRate, "star", {this, rate}}});
}

void StageRater::showStars() {
    // Takes the place of the prompt in shown_, so isAsking covers the sheet as well.
    shown_ = &stage().add<StarSheet>("reviewSheet");
}

}  // namespace qf
