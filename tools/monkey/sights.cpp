/*
 * Counts presses by the screen that is showing and by the dialogs under the pointer, and prints
 * the totals. notePress matches the frame of the main clip against one table and the names of the
 * touched object and its parents against the other. report walks the same tables in their order,
 * so a title without presses is listed with 0.
 */
#include "sights.h"

#include <iomanip>
#include <ostream>

#include "game/main_clip.h"
#include "runtime/display/stage.h"

namespace qf {
namespace {

template <class Key>
struct Sight {
    Key key;
    std::string_view title;
};

constexpr auto kScreens = std::to_array<Sight<int>>({
    {kStartUp, "start-up"},
    {kMenu, "menu"},
    {kChoice, "character choice"},
    {kGirlFacePage, "girl's face"},
    {kGirlClothesPage, "girl's clothes"},
    {kGirlResult, "girl's result"},
    {kBoyFacePage, "boy's face"},
    {kBoyClothesPage, "boy's clothes"},
    {kBoyResult, "boy's result"},
});

/// By instance name.
constexpr auto kDialogs = std::to_array<Sight<std::string_view>>({
    {"agebtns9_age", "age question"},
    {"prtask_task", "parents' task"},
    {"consentForm", "ad network's consent form"},
    {"trackingPrompt", "tracking prompt"},
    {"policy", "privacy text"},
    {"selectPopUp", "language list"},
    {"loadingMessageAd", "ad loading"},
    {"sampleAd", "ad or video"},
    {"colorP", "palette"},
    {"zc_mc", "reset question"},
    {"saveMC1", "girl's slots"},
    {"saveMC2", "boy's slots"},
    {"over_btn", "overwrite question"},
    {"photoPrompt", "photo permission"},
    {"wallpaper01", "photo's outcome"},
    {"McLoading", "export under way"},
    {"houseAdvert", "house advert"},
    {"moreGames", "more games"},
    {"banner", "banner"},
    {"ratePrompt", "rating question"},
    {"reviewSheet", "review stars"},
    {"NNetworkDialogMc", "no network"},
    {"resume_ui", "pause"},
    {"leave_ui", "leave question"},
});

}  // namespace

void Sights::notePress(Point point) {
    // Serves both tables, comparing frame numbers in one and names in the other. A key that no
    // entry has is not counted.
    const auto note = [this](const auto& sights, const auto& key) {
        for (const auto& sight : sights) {
            if (sight.key == key) ++presses_[sight.title];
        }
    };
    note(kScreens, stage().child<MainClip>("root").currentFrame());
    // Climbs from the touched object to the top, because a press usually lands on a part inside a
    // dialog. With one dialog inside another both are counted, so the totals can exceed the number
    // of presses. When nothing is touched, just the screen counts.
    for (const DisplayObject* at = stage().hitTest(point).touched; at; at = at->parent()) {
        note(kDialogs, at->name());
    }
}

void Sights::report(std::ostream& out) const {
    const auto list = [&](const auto& sights) {
        for (const auto& [key, title] : sights) {
            // Looks up without adding an entry, as the method is const.
            const auto found = presses_.find(title);
            out << std::setw(9) << (found == presses_.end() ? 0 : found->second) << "  " << title
                << '\n';
        }
    };
    out << "Presses on each screen and dialog:\n";
    list(kScreens);
    list(kDialogs);
}

}  // namespace qf
