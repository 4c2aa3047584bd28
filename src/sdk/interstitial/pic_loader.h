#pragma once

#include <map>

#include "runtime/io/files.h"
#include "sdk/cache/download_queue.h"

namespace qf {

/// Supplies the advert's pictures by name: a built-in one, or an address, which is looked for in
/// memory, then on disk and then on the network.
class PicLoader : public Tracked {
public:
    static constexpr std::string_view DIRECTORY = "vorkelt/interstitialAds/images";
    static constexpr int LOADER_DELAY = 60;
    static constexpr int LOADER_MAX_TRY = 5;
    /// As a width or height: leaves that axis of the object alone.
    static constexpr int kOwnSize = -1;

    /// Unlike the SDK's other caches, this one does not depend on the consent to storage.
    explicit PicLoader(Place base);

    /// Makes the object show the picture at that size, now or once it is there. Until then it keeps
    /// what it shows. The last request for an object wins.
    void replaceBmd(Bitmap& object, int width, int height, const std::string& name);

    static std::string convertUrl2File(std::string name);

private:
    struct Request {
        Weak<Bitmap> object;
        int width;
        int height;
        std::string name;

        void fulfil(const Image& picture) const;
    };

    void fillDefault();
    void tryLoadFromDisk(const std::string& name);
    void startURL(const std::string& name);
    void picLoadedFromServer(const std::string& name, const Image& picture);
    void saveBmd(const std::string& name, const Image& picture) const;
    void dispatchLoadEvent(const std::string& name, const Image& picture);
    File fileOf(const std::string& name) const;

    Place base_;
    std::map<std::string, Image> picData_;
    std::vector<Request> waiting_;
    DownloadQueue downloads_{LOADER_DELAY, LOADER_MAX_TRY};
};

}  // namespace qf
