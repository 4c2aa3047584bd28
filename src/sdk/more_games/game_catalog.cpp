/*
 * Holds the games in a map by key, with a list of pointers into it that gives their order. The
 * stored list fills both at construction, and merge then adds or replaces games from the server.
 * An icon comes from the disk or through the download queue, and both ways end in onChange_. The
 * info file is written only after a download, so its presence means that an icon was saved.
 */
#include "sdk/more_games/game_catalog.h"

#include <set>

#include "runtime/core/strings.h"
#include "runtime/io/loose_json.h"
#include "runtime/time/scheduler.h"
#include "sdk/counted_games.h"

namespace qf {
namespace {

constexpr const char* kInfoFile = "info.jsn";
constexpr const char* kIconFile = "ico.ibm";

/// Made of numbers alone, so that it cannot lead out of the cache.
std::string fileOf(int campaign, int game, const char* name) {
    return std::to_string(campaign) + "/" + std::to_string(game) + "/" + name;
}

std::string fileOf(const GameInfo& game, const char* name) {
    return fileOf(game.campaign_id, game.id_game, name);
}

}  // namespace

GameCatalog::GameCatalog(const std::string& gameKey, Callback onChange)
    : listFile_("list_" + gameKey + ".jsn"), onChange_(std::move(onChange)) {
    loadListFromDisk();
}

void GameCatalog::merge(const Json& list) {
    std::vector<std::string> keys;
    bool changed = false;
    for (const Json& row : countedGames(list)) {
        GameInfo game = GameInfo::obj2GameInfo(row);
        keys.push_back(game.key());
        // mergeGame has to stand first: after the first change, `changed || mergeGame(...)` would
        // skip the remaining rows.
        changed = mergeGame(std::move(game)) || changed;
    }
    // By now every key of the server's list is held, so fewer distinct keys than games means that
    // a held game was dropped. With five held and four sent, the four are saved and the fifth is
    // missing at the next start.
    const bool someDropped = std::set(keys.begin(), keys.end()).size() < dicList_.size();
    if (changed || someDropped) cache_.saveString(listFile_, join(keys, ","));
    onChange_();
}

const GameInfo* GameCatalog::getGameInfo(int index) const {
    return index >= 0 && index < size() ? viewList_[index] : nullptr;
}

void GameCatalog::loadListFromDisk() {
    for (const std::string& key : split(cache_.loadString(listFile_), ',')) {
        // A key that is listed twice is read once, or its game would get two rows.
        std::optional<GameInfo> stored = dicList_.contains(key) ? std::nullopt : loadInfo(key);
        if (!stored) continue;
        GameInfo& game = append(std::move(*stored));
        if (game.icon_loaded) {
            loadIconFromDisk(game);
        } else {
            toIconLoaderNeedArr(game);
        }
    }
}

std::optional<GameInfo> GameCatalog::loadInfo(const std::string& key) const {
    const std::vector<std::string> numbers = split(key, '_');
    if (numbers.size() != 2) return std::nullopt;
    // The path is built from the parsed numbers and not from the key's own text.
    const std::string file =
        fileOf(loose::integer(numbers[0]), loose::integer(numbers[1]), kInfoFile);
    const std::optional<Json> record = parseJson(cache_.loadString(file));
    if (!record || !record->is_object()) return std::nullopt;
    GameInfo game = GameInfo::obj2GameInfo(*record);
    // Refuses a file that belongs to another game, which would otherwise be held under a key that
    // the list does not name.
    if (game.key() != key) return std::nullopt;
    return game;
}

bool GameCatalog::mergeGame(GameInfo game) {
    const auto found = dicList_.find(game.key());
    if (found == dicList_.end()) {
        GameInfo& added = append(std::move(game));
        // Only a download writes the info file, so a damaged one calls for a download too.
        if (loadInfo(added.key())) {
            loadIconFromDisk(added);
        } else {
            toIconLoaderNeedArr(added);
        }
        return true;
    }
    GameInfo& held = found->second;
    const bool newer = isNewVersion(game.icon_last_update, held.icon_last_update);
    // A change in the title or priority alone is not taken over; only a newer icon date or another
    // featured value replaces the game.
    if (!newer && game.featured == held.featured) return false;
    // Assigns in place, so the pointers in viewList_ and the references held by callbacks stay
    // valid. The icon is emptied with it and has to be downloaded again.
    held = std::move(game);
    toIconLoaderNeedArr(held);
    return true;
}

GameInfo& GameCatalog::append(GameInfo game) {
    // Map nodes do not move when others are added, so the address may be kept. The key must be
    // new, or viewList_ would hold the game twice.
    GameInfo& held = dicList_[game.key()];
    held = std::move(game);
    viewList_.push_back(&held);
    return held;
}

void GameCatalog::loadIconFromDisk(GameInfo& game) {
    // Set before the icon is read, so that the delayed step can tell whether a download has been
    // asked for since.
    game.icon_loaded = true;
    const auto decode = [this, &game] {
        // The server has announced a newer icon meanwhile.
        if (!game.icon_loaded) return;
        const std::optional<Image> icon = Image::decode(cache_.loadBytes(fileOf(game, kIconFile)));
        if (!icon) return toIconLoaderNeedArr(game);
        game.icon_bmp = icon->packed();
        onChange_();
    };
    // Put off because onChange_ must not run inside the constructor: MoreGamesApp builds its view
    // after the catalog.
    setTimeout(0, {this, decode});
}

void GameCatalog::toIconLoaderNeedArr(GameInfo& game) {
    game.icon_loaded = false;
    // Takes out an earlier download for this game, which may still carry the former address, and
    // does so before the queue is counted.
    icons_.remove(game.key());
    // The first tries are staggered by their place in the queue.
    const int delay = (icons_.size() + 2) * ICON_LOADER_DELAY / 2;
    const auto arrived = [this, &game](const Image& icon, DownloadQueue::Progress progress) {
        iconLoadedFromServer(game, icon, progress);
    };
    icons_.add(game.key(), game.icon_url, delay, {this, arrived});
}

void GameCatalog::iconLoadedFromServer(GameInfo& game, const Image& icon,
                                       DownloadQueue::Progress progress) {
    // The fields are set before toJson below, so that the file records the icon as loaded.
    game.icon_loaded = true;
    game.icon_bmp = icon.packed();
    game.icon_load_try = progress.tries;
    game.icon_load_timer = progress.untilNextTry;
    // The icon goes first, so that the info file never vouches for an older one.
    cache_.saveBytes(fileOf(game, kIconFile), icon.encodePng());
    cache_.saveString(fileOf(game, kInfoFile), jsonText(game.toJson()));
    onChange_();
}

}  // namespace qf
