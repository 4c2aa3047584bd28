/*
 * Reads and writes whole files, maps each place to its folder, and reserves the data folder for
 * one process. Constructing `Files` prepares and locks that folder; `resolve` then turns a place
 * and a relative path into a `File`, or into one without a path when the path is refused. A write
 * asks the shared `mayWrite` hook before it touches the disk. Assets take another way: `readAsset`
 * looks beside the executable and needs no place.
 */
#include "runtime/io/files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>

#include "runtime/core/dispatch.h"

namespace qf {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kLongestText = 65535;
/// Nothing the game writes comes near this; a larger file is rubbish.
constexpr qint64 kLargestFile = 64 << 20;

// A failure to make the directories is ignored because opening the file then fails too. The bytes
// go to a temporary file, which `commit` renames over the old one; leaving earlier discards it.
// Empty input skips the write, as its pointer may be null.
bool replaceAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    QSaveFile file(QFile::decodeName(path.c_str()));
    const auto size = static_cast<qint64>(bytes.size());
    // This version of QSaveFile commits even when its last buffer could not be written.
    return file.open(QIODevice::WriteOnly) &&
           (size == 0 || file.write(bytes.data(), size) == size) && file.flush() && file.commit();
}

}  // namespace

bool File::exists() const {
    std::error_code ignored;
    return fs::exists(path_, ignored);
}

std::uintmax_t File::size() const {
    std::error_code error;
    // On an error `file_size` gives the largest possible number, which must not pass for a size.
    const std::uintmax_t bytes = fs::file_size(path_, error);
    return error ? 0 : bytes;
}

std::optional<std::string> File::read() const {
    if (path_.empty()) return std::nullopt;
    QFile file(QFile::decodeName(path_.c_str()));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestFile) return std::nullopt;
    const QByteArray bytes = file.readAll();
    // `readAll` gives whatever it got before an error, so only this check tells a part from the
    // whole.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes.toStdString();
}

bool File::write(std::string_view bytes) const {
    const auto& mayWrite = files().mayWrite;
    if (!path_.empty() && (!mayWrite || mayWrite(path_)) && replaceAtomically(path_, bytes)) {
        return true;
    }
    debugLog("[Runtime] could not write " + path_.string());
    return false;
}

std::optional<std::string> File::readText() const {
    const auto bytes = read();
    if (!bytes || bytes->size() < 2) return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>((*bytes)[i]); };
    // The bytes 01 2C give 1 << 8 | 44 = 300. Without the unsigned cast a byte from 0x80 up could
    // turn negative and spoil the sum. Bytes beyond the counted ones are ignored.
    const std::size_t length = byte(0) << 8 | byte(1);
    if (bytes->size() - 2 < length) return std::nullopt;
    return bytes->substr(2, length);
}

bool File::writeText(std::string_view text) const {
    if (text.size() > kLongestText) return false;
    const std::string count{static_cast<char>(text.size() >> 8), static_cast<char>(text.size())};
    return write(count + std::string(text));
}

void prepareDataFolder(const fs::path& folder) {
    const auto refuse = [&](const std::string& why) {
        throw std::runtime_error("cannot keep its data in " + folder.string() + ": " + why);
    };
    std::error_code error;
    fs::create_directories(folder, error);
    if (fs::exists(folder) && !fs::is_directory(folder)) refuse("it is not a folder");
    if (error) refuse(error.message());
    // Only a write tells, whoever the user is and however the folder is mounted.
    std::string probe = (folder / ".writable-XXXXXX").string();
    // `mkstemp` writes the name it chose over the X's, so `probe` then names the file to remove.
    const int written = ::mkstemp(probe.data());
    if (written < 0) refuse(std::strerror(errno));
    ::close(written);
    ::unlink(probe.c_str());
}

Files::Files(fs::path dataDir, fs::path picturesDir)
    : dataDir_(std::move(dataDir)), picturesDir_(std::move(picturesDir)) {
    prepareDataFolder(dataDir_);
    // A lock on the directory itself needs no write access and ends with the process.
    lock_ = ::open(dataDir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only EWOULDBLOCK means that another process holds the lock; after other failures the game
    // runs without one. The descriptor is closed by hand because a constructor that throws runs no
    // destructor.
    if (lock_ >= 0 && ::flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(lock_);
        throw std::runtime_error("another copy of the game is already using " + dataDir_.string());
    }
}

Files::~Files() {
    if (lock_ >= 0) ::close(lock_);
}

File Files::resolve(Place place, std::string_view relativePath) const {
    const fs::path path(relativePath);
    // Steps are compared whole: "a/../b" is refused though it stays inside, while "a..b" passes. A
    // NUL would cut the path short in system calls.
    const bool escapes =
        path.is_absolute() || relativePath.find('\0') != std::string_view::npos ||
        std::ranges::any_of(path, [](const fs::path& step) { return step == ".."; });
    return escapes ? File() : File(directoryOf(place) / path);
}

fs::path Files::directoryOf(Place place) const {
    switch (place) {
        case Place::ApplicationStorage:
            return dataDir_ / "storage";
        case Place::Documents:
            return dataDir_ / "documents";
        case Place::User:
            return dataDir_ / "user";
        case Place::Stores:
            return dataDir_ / "stores";
        case Place::Pictures:
            break;
    }
    return picturesDir_;
}

const fs::path& assetsDir() {
    // Worked out once, from the running executable, so the working directory does not matter.
    static const fs::path kDirectory = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return kDirectory;
}

std::optional<std::string> readAsset(std::string_view relativePath) {
    return File(assetsDir() / relativePath).read();
}

}  // namespace qf
