#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "runtime/io/files.h"

namespace qf {

/// A named set of values that outlives the run, kept as one JSON object in stores/NAME.json. The
/// runtime writes a changed store by the end of the tick and at exit.
class Store {
public:
    /// A damaged file is set aside as NAME.json.damaged-N, and the store starts empty.
    explicit Store(File file);
    ~Store();

    bool has(std::string_view key) const;
    /// False for an absent key, null, false, 0 and the empty text.
    bool flag(std::string_view key) const;
    /// Cut to a whole number; 0 for anything but a number.
    int integer(std::string_view key) const;
    /// None for anything but a text.
    std::optional<std::string> text(std::string_view key) const;
    /// Null for an absent key.
    const nlohmann::json& value(std::string_view key) const;

    void setFlag(std::string_view key, bool flag);
    void setInteger(std::string_view key, int number);
    void setText(std::string_view key, std::string_view text);
    void setValue(std::string_view key, nlohmann::json value);
    void remove(std::string_view key);

    /// Writes the changes now. Gives false when they are not on disk.
    bool flush();

    /// Makes several changes and writes them together. When that fails they are all taken back,
    /// and the result is false. They are also taken back when `changes` throws.
    bool commit(const std::function<void()>& changes);

private:
    friend class Stores;

    void setAside();

    File file_;
    std::unique_ptr<nlohmann::json> values_;
    bool changed_ = false;
    /// The last write failed and nothing has changed since, so ticks leave the disk alone.
    bool stuck_ = false;
    /// A damaged file could not be moved away and must not be overwritten.
    bool damageInTheWay_ = false;
};

class Stores {
public:
    Store& open(std::string_view name);
    void flushAtTickEnd();
    void flushAtExit();

private:
    std::map<std::string, Store, std::less<>> stores_;
};

/// The store of that name, which stays open for the run.
Store& openStore(std::string_view name);

}  // namespace qf
