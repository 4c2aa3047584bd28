#pragma once

#include <map>

#include "sdk/cache/cache_folder.h"
#include "sdk/cache/download_queue.h"
#include "sdk/more_games/game_info.h"

namespace qf {

/// The games of the more-games panel with their icons, merged from the disk and the server. The
/// list only grows during a run: a game that the server drops goes at the next start.
class GameCatalog : public Tracked {
public:
    /// Reads the stored list. `onChange` hears of everything that happens later.
    GameCatalog(const std::string& gameKey, Callback onChange);

    void merge(const Json& list);

    int size() const { return static_cast<int>(viewList_.size()); }
    /// Null past either end.
    const GameInfo* getGameInfo(int index) const;

private:
    static constexpr int ICON_LOADER_DELAY = 30;

    void loadListFromDisk();
    std::optional<GameInfo> loadInfo(const std::string& key) const;
    /// Gives true when the row was news.
    bool mergeGame(GameInfo game);
    GameInfo& append(GameInfo game);
    void loadIconFromDisk(GameInfo& game);
    void toIconLoaderNeedArr(GameInfo& game);
    void iconLoadedFromServer(GameInfo& game, const Image& icon, DownloadQueue::Progress progress);

    std::string listFile_;
    Callback onChange_;
    CacheFolder cache_{"moreApps"};
    /// A game is never taken out, so references to it last.
    std::map<std::string, GameInfo> dicList_;
    std::vector<const GameInfo*> viewList_;
    DownloadQueue icons_{ICON_LOADER_DELAY};
};

}  // namespace qf
