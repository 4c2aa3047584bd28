/*
 * Keeps numbers, lists and pictures as JSON values in the store that the title names. Saving and
 * loading both derive the entry's key from the file name in the same way and open the store anew
 * by title, so gameTitle() has to be called before the first record is used.
 */
#include "game/storage/storage_manager_cookies.h"

#include "runtime/io/loose_json.h"

namespace qf {
namespace {

std::string keyOf(std::string_view fileName) {
    std::string key(fileName);
    // Drops the first dot and the first slash, so "a/b.dat" becomes "abdat". Existing records are
    // found by this key.
    for (const char unwanted : {'.', '/'}) {
        if (const auto at = key.find(unwanted); at != std::string::npos) key.erase(at, 1);
    }
    return key;
}

/// A store is JSON, which has no place for raw bytes.
std::string hexadecimal(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // Each byte gives two digits, 79 becoming "4f". It has to be unsigned, or a byte above 127
    // could give a negative index.
    for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
    return text;
}

}  // namespace

bool StorageManagerCookies::saveInt(int value, std::string_view fileName) {
    return write(fileName, value);
}

int StorageManagerCookies::loadInt(int fallback, std::string_view fileName) const {
    const Json& value = read(fileName);
    return value.is_null() ? fallback : loose::integer(value);
}

bool StorageManagerCookies::saveArr(const std::vector<int>& values, std::string_view fileName) {
    return write(fileName, values);
}

void StorageManagerCookies::loadArr(std::vector<int>& target, std::string_view fileName) const {
    const Json& values = read(fileName);
    // An empty stored list is treated like a missing one: the target keeps its values.
    if (!values.is_array() || values.empty()) return;
    target.clear();
    for (const Json& value : values) target.push_back(loose::integer(value));
}

std::optional<File> StorageManagerCookies::saveBmd(const Image& picture,
                                                   std::string_view fileName) {
    write(fileName, hexadecimal(picture.encodePng()));
    // The picture lives inside the store, so there is no file to give, even after a successful
    // write.
    return std::nullopt;
}

const Json& StorageManagerCookies::read(std::string_view fileName) const {
    return openStore(title_).value(keyOf(fileName));
}

bool StorageManagerCookies::write(std::string_view fileName, const Json& value) {
    Store& store = openStore(title_);
    return store.commit([&] { store.setValue(keyOf(fileName), value); });
}

}  // namespace qf
