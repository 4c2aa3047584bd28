/*
 * Supplies the places that hold the register's text, each as a pair of functions for reading and
 * writing. The caller gets them as one ordered list and need not know whether a file, a store or
 * the app group is behind them. The other functions test whether more folders may be used and
 * write the register's log lines.
 */
#include "sdk/register/register_places.h"

#include "device/app_group_store.h"
#include "runtime/core/application.h"
#include "runtime/core/dispatch.h"
#include "runtime/core/strings.h"
#include "runtime/io/store.h"
#include "sdk/cache/cache_folder.h"

namespace qf {
namespace {

// These names and the folder below locate lists that are already saved. Changing one would leave
// the old list unread.
constexpr const char* FILE_NAME = "installedGames.str";
constexpr const char* FILE_NAME_APP_GROUP = "installedGames";
constexpr std::string_view kStoreKey = "list";

/// The files' folder, and also the store's name.
std::string directory() {
    return std::string(STORAGE_DIRECTORY) + "/installedList";
}

RegisterPlace filePlace(Place base) {
    // The file is resolved once and copied into both functions, so they stay usable after this one
    // returns.
    const File file = files().resolve(base, directory() + "/" + FILE_NAME);
    return {[file] { return file.readText().value_or(""); },
            [file](const std::string& text) { file.writeText(text); }};
}

RegisterPlace storePlace() {
    // The store is opened anew for each read and write, so the pair holds no reference to it.
    return {[] { return openStore(directory()).text(kStoreKey).value_or(""); },
            [](const std::string& text) {
                Store& store = openStore(directory());
                store.setText(kStoreKey, text);
                store.flush();
            }};
}

RegisterPlace appGroupPlace() {
    // A key that is absent reads as empty text, like a file or store without a list.
    return {[] { return AppGroup::instance().getKeyValue(FILE_NAME_APP_GROUP).value_or(""); },
            [](const std::string& text) {
                const bool saved = AppGroup::instance().setKeyValue(FILE_NAME_APP_GROUP, text);
                logRegister("saveInstalledGames() : Saved to AppGroup answer : " + flagText(saved));
            }};
}

}  // namespace

// The app group replaces the other places and is not added to them. Without external writing, only
// the application's own file and the store remain.
std::vector<RegisterPlace> registerPlaces(bool appGroup, bool externalWrite) {
    if (appGroup) return {appGroupPlace()};
    if (!externalWrite) return {filePlace(Place::ApplicationStorage), storePlace()};
    return {filePlace(Place::ApplicationStorage), filePlace(Place::Documents),
            filePlace(Place::User), storePlace()};
}

bool probeExternalPlaces(bool mayWrite) {
    logRegister("[supportExternalWrite()] : " + application().system.manufacturer);
    // The order matters: without the right to write, or on an Apple device, the folders are not
    // probed at all.
    return mayWrite && !isAppleDevice() && supportExternalWrite(directory());
}

// Reads the value for the log alone. The list itself is loaded through the place's own `read`.
void logAppGroupLoad() {
    const std::string key = FILE_NAME_APP_GROUP;
    const std::optional<std::string> value = AppGroup::instance().getKeyValue(key);
    logRegister("loadInstalledGames() _enabledAppGroup is Active, will attempt to retrieve key : " +
                key);
    logRegister("loadInstalledGames() value of retrieve key : " + value.value_or("null"));
    logRegister("loadInstalledGames() : key value returned : " + value.value_or("NULL"));
}

void logRegister(const std::string& message, bool tagTwice) {
    const std::string tag = "[StorageInstalledGames] ";
    debugLog((tagTwice ? tag + tag : tag) + message);
}

}  // namespace qf
