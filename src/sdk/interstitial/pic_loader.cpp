/*
 * Answers picture requests from memory at once, or queues them and tries the disk and then the
 * network. Both sources end in dispatchLoadEvent, which stores the picture under its name and
 * serves the requests waiting for it, so later requests for that name are met from memory.
 */
#include "sdk/interstitial/pic_loader.h"

#include <algorithm>

#include "runtime/time/scheduler.h"

namespace qf {

PicLoader::PicLoader(Place base) : base_(base) {
    fillDefault();
}

void PicLoader::replaceBmd(Bitmap& object, int width, int height, const std::string& name) {
    // Drops the object's earlier request, or a slow download could replace the newer picture with
    // the older one. Requests whose object is gone are cleared out too.
    std::erase_if(waiting_, [&](const Request& earlier) {
        return !earlier.object || earlier.object.get() == &object;
    });
    // An empty name thus only cancels what the object was waiting for.
    if (name.empty()) return;
    const Request request{&object, width, height, name};
    if (const auto atHand = picData_.find(name); atHand != picData_.end()) {
        return request.fulfil(atHand->second);
    }
    waiting_.push_back(request);
    setTimeout(0, {this, [this, name] { tryLoadFromDisk(name); }});
}

std::string PicLoader::convertUrl2File(std::string name) {
    // With the separators replaced, an address becomes a single file name and asks for no
    // subfolders: "a/b.png" turns into "a#b$png".
    std::ranges::replace(name, ':', '@');
    std::ranges::replace(name, '/', '#');
    std::ranges::replace(name, '.', '$');
    return name;
}

void PicLoader::Request::fulfil(const Image& picture) const {
    if (!object) return;
    object->setImage(picture);
    if (width != kOwnSize) object->setWidth(width);
    if (height != kOwnSize) object->setHeight(height);
}

void PicLoader::fillDefault() {
    for (const std::string name : {"frame_default_150", "frame_default_177", "close_default_150",
                                   "close_default_177", "ads_default"}) {
        picData_[name] = Image::fromDrawing(Drawing::file("sdk/" + name + ".svg"));
    }
}

void PicLoader::tryLoadFromDisk(const std::string& name) {
    // Each waiting request sets its own timer. If two want one name and the disk has it, the first
    // serves both and the second ends here.
    if (picData_.contains(name)) return;
    if (const auto picture = Image::decode(fileOf(name).read().value_or(""))) {
        dispatchLoadEvent(name, *picture);
    } else {
        startURL(name);
    }
}

void PicLoader::startURL(const std::string& name) {
    // The download under way serves later requests as well, because they wait by name.
    if (downloads_.contains(name)) return;
    const auto arrived = [this, name](const Image& picture, DownloadQueue::Progress) {
        picLoadedFromServer(name, picture);
    };
    downloads_.add(name, name, 0, {this, arrived});
}

void PicLoader::picLoadedFromServer(const std::string& name, const Image& picture) {
    saveBmd(name, picture);
    dispatchLoadEvent(name, picture);
}

void PicLoader::saveBmd(const std::string& name, const Image& picture) const {
    // As JPEG, a frame would come back opaque and cover the advert.
    constexpr int kBestQuality = 100;
    fileOf(name).write(picture.hasTransparency() ? picture.encodePng()
                                                 : picture.encodeJpeg(kBestQuality));
}

void PicLoader::dispatchLoadEvent(const std::string& name, const Image& picture) {
    // Every advert of the run stays here, and each would take megabytes as pixels.
    const Image& kept = picData_[name] = picture.packed();
    // Serves the requests before they are erased below; those for other names go on waiting.
    for (const Request& request : waiting_) {
        if (request.name == name) request.fulfil(kept);
    }
    std::erase_if(waiting_, [&](const Request& request) { return request.name == name; });
}

File PicLoader::fileOf(const std::string& name) const {
    return files().resolve(base_, std::string(DIRECTORY) + "/" + convertUrl2File(name));
}

}  // namespace qf
