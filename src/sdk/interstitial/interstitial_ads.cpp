/*
 * Keeps the newest advert data in memory and on disk, and gives the view its layout once for each
 * change. Data comes from the stored file at construction and from the server later; redrawed_
 * tells whether the view has had it. The view calls redrawIfChanged after hiding, which delivers a
 * layout that was held back.
 */
#include "sdk/interstitial/interstitial_ads.h"

#include <utility>

#include "runtime/core/application.h"
#include "runtime/io/loose_json.h"
#include "sdk/sdk_log.h"

namespace qf {
namespace {

constexpr const char* kDataFile = "data.jst";

std::span<const Json> gamesOf(const Json& data) {
    return loose::entries(loose::field(data, "games"));
}

ScreenRatio ratioOfDevice() {
    const SystemInfo& system = application().system;
    return ScreenRatio::calcRatio(system.screenWidth, system.screenHeight);
}

void logRefusal(const std::string& reason) {
    SdkLog::debugLog("\t!!!ERRROR!!!\t[InterstitialAds]::newGamesListFromServer(): " + reason);
}

}  // namespace

InterstitialAds::InterstitialAds(Bound<const Json&> onClick)
    : view_(pictures_, ratioOfDevice(), std::move(onClick),
            {this, &InterstitialAds::redrawIfChanged}) {
    loadDataFromDisk();
    redrawIfChanged();
}

void InterstitialAds::newGamesListFromServer(const Json& data, bool redraw) {
    if (data.is_null()) return logRefusal("got NULL data!");
    if (gamesOf(data).empty()) return logRefusal("got corrupted data (!games or games total=0)!");
    redrawed_ = false;
    // From here on firstGame() answers from the new data, even if the view still shows the former
    // game.
    data_ = data;
    cache_.saveString(kDataFile, jsonText(data_));
    if (redraw) redrawIfChanged();
}

bool InterstitialAds::show(int delayMilSec) {
    if (data_.is_null() || view_.visible()) return false;
    view_.show(delayMilSec);
    return true;
}

Json InterstitialAds::firstGame() const {
    // front() needs no check of its own, since both places that fill data_ refuse a list without
    // games.
    return data_.is_null() ? Json() : gamesOf(data_).front();
}

void InterstitialAds::loadDataFromDisk() {
    std::optional<Json> stored = parseJson(cache_.loadString(kDataFile));
    if (!stored || gamesOf(*stored).empty()) return;
    data_ = std::move(*stored);
    redrawed_ = false;
}

void InterstitialAds::redrawIfChanged() {
    // The flag starts as true, so nothing is drawn before there is data.
    if (std::exchange(redrawed_, true)) return;
    view_.redraw(loose::field(data_, "frame_template"), firstGame());
}

}  // namespace qf
