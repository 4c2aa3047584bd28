/*
 * Keeps a list of game keys in memory and mirrors it to the register's places. The constructor
 * takes the rights, probes the folders, loads the list and adds this game's key, and each step
 * relies on the one before. Every change needs the write right and is saved at once. `loaded_`
 * decides whether a save replaces a place's text or merges with it.
 */
#include "sdk/register/installed_games.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "device/app_group_store.h"
#include "device/application_extension.h"
#include "privacy/advert_consent.h"
#include "runtime/core/components.h"
#include "runtime/core/strings.h"
#include "runtime/io/files.h"
#include "runtime/text/unicode.h"
#include "sdk/register/register_places.h"

namespace qf {
namespace {

using Keys = std::vector<std::string>;

// Counted in UTF-16 units. Shorter keys are skipped on loading, so the next save after a load
// drops them from the places.
constexpr std::size_t kShortestKey = 3;

/// Gives false when the key was there already.
bool addOnce(Keys& keys, const std::string& key) {
    if (std::ranges::find(keys, key) != keys.end()) return false;
    keys.push_back(key);
    return true;
}

/// Names of letters, digits, "_" and "-" with single dots between them, so never a path.
bool isPackageId(std::string_view id) {
    // The limit of 128 keeps the answer independent of the locale, and the unsigned type keeps
    // `isalnum` within its permitted range.
    const auto isNameCharacter = [](unsigned char c) {
        return (c < 128 && std::isalnum(c)) || c == '_' || c == '-';
    };
    // "com.maker.game" passes, while "com..game" fails on its empty middle name and "com/game" on
    // the slash.
    return std::ranges::all_of(split(id, '.'), [&](const std::string& name) {
        return !name.empty() && std::ranges::all_of(name, isNameCharacter);
    });
}

// Pairs the lists by position and ignores what the longer one has left over. A bad id drops only
// its own pair, and a key given twice keeps its last id.
std::map<std::string, std::string> packagesByKey(std::string_view appIds,
                                                 std::string_view appKeys) {
    const Keys ids = split(appIds, ',');
    const Keys keys = split(appKeys, ',');
    std::map<std::string, std::string> packages;
    for (std::size_t i = 0; i < std::min(ids.size(), keys.size()); ++i) {
        if (isPackageId(ids[i]) && !keys[i].empty()) packages[keys[i]] = ids[i];
    }
    return packages;
}

}  // namespace

StorageInstalledGames::StorageInstalledGames(const std::string& key) {
    loadStorageRights();
    externalWrite_ = probeExternalPlaces(enabledWrite_);
    loadInstalledGames();
    installedGamesAddThis(key);
}

void StorageInstalledGames::loadStorageRights() {
    const auto* group = findComponent<AppGroup>();
    // The group is only ever switched on. That changes the places in use, so the list no longer
    // stands for what they hold and the next save has to merge.
    if (group && group->isEnabled() && !enabledAppGroup_) {
        enabledAppGroup_ = true;
        loaded_ = false;
    }
    enabledWrite_ = AdvertConsent::instance().createPersonalisedAdsSupported();
    enabledRead_ = AdvertConsent::instance().selectPersonalisedAdsSupported();
    if (enabledAppGroup_) logRegister("AppGroup ENABLED");
    logRegister(enabledWrite_ ? "Writing Enabled!" : "Writing Disabled!");
    logRegister(enabledRead_ ? "Reading Enabled" : "Reading Disabled");
}

std::string StorageInstalledGames::istalledGames() const {
    return join(istalledGames_, ",");
}

void StorageInstalledGames::installedGamesRemoveThis(const std::string& game) {
    // The key is passed on because a merging save would otherwise read it back from the place.
    if (enabledWrite_ && std::erase(istalledGames_, game) > 0) saveInstalledGames(game);
}

// Takes the part of this game's folder before its own package id as the common root. With
// "/data/com.a.one/files" and the id "com.a.one", `endPos` is 6 and the root is "/data/", so
// "com.a.two" is looked for at "/data/com.a.two".
void StorageInstalledGames::retrieveInstalledGamesFromExternalFilesDir(
    const std::string& currentKey, std::string_view appIds, std::string_view appKeys) {
    if (!enabledWrite_ || !enabledRead_) return;
    const auto packages = packagesByKey(appIds, appKeys);
    const auto* extension = findComponent<ApplicationExtension>();
    const std::string ownFolder = extension ? extension->externalFilesDir() : "";

    const auto own = packages.find(currentKey);
    const bool listed = own != packages.end();
    const std::size_t endPos = listed ? ownFolder.find(own->second) : std::string::npos;
    const bool found = endPos != std::string::npos;
    logRegister("appDic current key :" + (listed ? own->second : "null") +
                    " endPos : " + (found ? std::to_string(endPos) : "-1"),
                false);
    if (!found) return;
    for (const auto& [key, package] : packages) {
        if (File(ownFolder.substr(0, endPos) + package).exists()) installedGamesAddThis(key);
    }
}

void StorageInstalledGames::loadInstalledGames() {
    // Returning here leaves `loaded_` false, so that later saves keep the keys which could not be
    // read.
    if (!enabledRead_) return;
    if (enabledAppGroup_) logAppGroupLoad();
    for (const RegisterPlace& place : registerPlaces(enabledAppGroup_, externalWrite_)) {
        const Keys stored = split(place.read(), ',');
        // Each place is read from its end, so "aaa,bbb" is listed as bbb, aaa. A key found in
        // several places keeps its first position.
        for (const std::string& key : std::views::reverse(stored)) {
            if (utf16Length(key) >= kShortestKey) addOnce(istalledGames_, key);
        }
    }
    loaded_ = true;
}

void StorageInstalledGames::installedGamesAddThis(const std::string& game) {
    // Without the write right the key is not even added in memory. A known key causes no save.
    if (enabledWrite_ && addOnce(istalledGames_, game)) saveInstalledGames();
}

// After a load, every place gets the same text. Otherwise each keeps its own keys: with "aaa,bbb"
// stored, "ccc" in the list and "aaa" removed, the place gets "bbb,ccc".
void StorageInstalledGames::saveInstalledGames(std::string_view removed) const {
    if (!enabledAppGroup_) logRegister("saveInstalledGames() : Saved to String File");
    for (const RegisterPlace& place : registerPlaces(enabledAppGroup_, externalWrite_)) {
        // Keys that this game has no right to know are passed through without being kept.
        Keys keys = loaded_ ? Keys{} : split(place.read(), ',');
        std::erase_if(keys, [&](const std::string& key) { return key.empty() || key == removed; });
        for (const std::string& key : istalledGames_) addOnce(keys, key);
        place.write(join(keys, ","));
    }
}

}  // namespace qf
