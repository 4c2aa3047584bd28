/*
 * Keeps a cache's files in one of two places, picked once when the folder object is built.
 * Consent, in contrast, is asked for again on each load and save, so a change takes effect at
 * once: loads give empty text and saves do nothing while storage is not allowed.
 */
#include "sdk/cache/cache_folder.h"

#include "privacy/advert_consent.h"

namespace qf {
namespace {

bool mayStore() {
    return AdvertConsent::instance().storageSupported();
}

}  // namespace

bool supportExternalWrite(const std::string& directory) {
    // Writing a real file is the test itself: the result tells whether the write succeeded.
    return files().resolve(Place::Documents, directory + "/support.tss").write({});
}

// Consent is checked first, so without it the test file is not written either. directory_ is
// declared before base_ and is therefore ready for the test.
CacheFolder::CacheFolder(std::string_view name)
    : directory_(std::string(STORAGE_DIRECTORY) + "/" + std::string(name)),
      base_(mayStore() && supportExternalWrite(directory_) ? Place::Documents
                                                           : Place::ApplicationStorage) {}

std::string CacheFolder::loadString(const std::string& name) const {
    return mayStore() ? getStoragePlace(name).readText().value_or("") : "";
}

void CacheFolder::saveString(const std::string& name, std::string_view text) const {
    if (mayStore()) getStoragePlace(name).writeText(text);
}

std::string CacheFolder::loadBytes(const std::string& name) const {
    return mayStore() ? getStoragePlace(name).read().value_or("") : "";
}

void CacheFolder::saveBytes(const std::string& name, std::string_view bytes) const {
    if (mayStore()) getStoragePlace(name).write(bytes);
}

File CacheFolder::getStoragePlace(const std::string& name) const {
    return files().resolve(base_, directory_ + "/" + name);
}

}  // namespace qf
