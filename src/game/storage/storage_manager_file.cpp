/*
 * Keeps each record as a file of its own in application storage, with numbers as decimal text and
 * pictures as PNG. Saving and loading resolve the file name through the same helper, so a name
 * leads to the same place both ways.
 */
#include "game/storage/storage_manager_file.h"

#include "runtime/core/strings.h"

namespace qf {
namespace {

File record(std::string_view fileName) {
    return files().resolve(Place::ApplicationStorage, fileName);
}

}  // namespace

bool StorageManagerFile::saveInt(int value, std::string_view fileName) {
    return record(fileName).writeText(std::to_string(value));
}

int StorageManagerFile::loadInt(int fallback, std::string_view fileName) const {
    const auto text = record(fileName).readText();
    // A file that cannot be read and one that is empty both give the fallback.
    return text && !text->empty() ? toInt32(textToNumber(*text)) : fallback;
}

bool StorageManagerFile::saveArr(const std::vector<int>& values, std::string_view fileName) {
    std::vector<std::string> pieces;
    pieces.reserve(values.size());
    for (const int value : values) pieces.push_back(std::to_string(value));
    // The values 3, 7 and 12 are written as "3,7,12", which loadArr() splits at the commas again.
    return record(fileName).writeText(join(pieces, ","));
}

void StorageManagerFile::loadArr(std::vector<int>& target, std::string_view fileName) const {
    const auto text = record(fileName).readText();
    if (!text) return;
    target.clear();
    for (const auto& piece : split(*text, ',')) target.push_back(toInt32(textToNumber(piece)));
}

std::optional<File> StorageManagerFile::saveBmd(const Image& picture, std::string_view fileName) {
    const File file = record(fileName);
    // The file is handed out only once the picture has been written to it.
    return file.write(picture.encodePng()) ? std::optional(file) : std::nullopt;
}

bool StorageManagerFile::fileExist(std::string_view fileName) const {
    return record(fileName).size() > 0;
}

}  // namespace qf
