/*
 * Keeps named sets of values in memory and saves them as JSON files. Setters change only memory
 * and mark the store as changed; `flush` does the writing. `Stores` opens each name once and
 * flushes at the end of a tick, passing over stores whose last write failed, and at exit, when it
 * tries those again.
 */
#include "runtime/io/store.h"

#include "runtime/core/dispatch.h"
#include "runtime/core/strings.h"
#include "runtime/io/json.h"
#include "runtime/io/loose_json.h"

namespace qf {

Store::Store(File file) : file_(std::move(file)), values_(std::make_unique<Json>(Json::object())) {
    if (!file_.exists()) return;
    // A file that cannot be read counts as an empty text, which is not JSON, and so is set aside
    // like a damaged one.
    auto stored = parseJson(file_.read().value_or(""));
    if (stored && stored->is_object()) {
        *values_ = std::move(*stored);
    } else {
        setAside();
    }
}

Store::~Store() = default;

bool Store::has(std::string_view key) const {
    return values_->contains(key);
}

bool Store::flag(std::string_view key) const {
    return loose::truthy(value(key));
}

int Store::integer(std::string_view key) const {
    const Json& stored = value(key);
    // A number inside a text gives 0 here, unlike in `loose::integer`.
    return stored.is_number() ? toInt32(stored.get<double>()) : 0;
}

std::optional<std::string> Store::text(std::string_view key) const {
    const Json& stored = value(key);
    return stored.is_string() ? std::optional(stored.get<std::string>()) : std::nullopt;
}

const Json& Store::value(std::string_view key) const {
    return loose::field(*values_, key);
}

void Store::setFlag(std::string_view key, bool flag) {
    setValue(key, flag);
}

void Store::setInteger(std::string_view key, int number) {
    setValue(key, number);
}

void Store::setText(std::string_view key, std::string_view text) {
    setValue(key, text);
}

void Store::setValue(std::string_view key, Json newValue) {
    // `has` is needed because `value` gives null for an absent key too; without it, a null under a
    // new key would be dropped.
    if (has(key) && value(key) == newValue) return;
    (*values_)[std::string(key)] = std::move(newValue);
    changed_ = true;
    stuck_ = false;
}

void Store::remove(std::string_view key) {
    if (values_->erase(std::string(key)) == 0) return;
    changed_ = true;
    stuck_ = false;
}

bool Store::flush() {
    if (!changed_) return true;
    if (damageInTheWay_) setAside();
    // While a damaged file is in the way, the write is not even tried, and the changes stay
    // pending.
    stuck_ = changed_ = damageInTheWay_ || !file_.write(jsonText(*values_));
    return !changed_;
}

bool Store::commit(const std::function<void()>& changes) {
    Json before = *values_;
    // Changes from before the call that were still unwritten stay due after a take-back.
    const bool changedBefore = changed_;
    const auto takeBack = [&] {
        *values_ = std::move(before);
        changed_ = changedBefore;
    };
    try {
        changes();
    } catch (...) {
        takeBack();
        throw;
    }
    if (flush()) return true;
    takeBack();
    return false;
}

void Store::setAside() {
    std::filesystem::path aside;
    // Counts up to a free name, since a rename would replace an earlier damaged copy.
    for (int n = 1; aside.empty() || File(aside).exists(); ++n) {
        aside = file_.nativePath().string() + ".damaged-" + std::to_string(n);
    }
    std::error_code ignored;
    std::filesystem::rename(file_.nativePath(), aside, ignored);
    damageInTheWay_ = file_.exists();
    debugLog("[Runtime] the store " + file_.nativePath().string() + " is damaged");
}

Store& Stores::open(std::string_view name) {
    if (const auto found = stores_.find(name); found != stores_.end()) return found->second;
    const File file = files().resolve(Place::Stores, percentEncoded(name) + ".json");
    // Map nodes do not move, so a store's reference stays good when others are opened.
    return stores_.try_emplace(std::string(name), file).first->second;
}

void Stores::flushAtTickEnd() {
    for (auto& [name, store] : stores_) {
        if (!store.stuck_) store.flush();
    }
}

void Stores::flushAtExit() {
    for (auto& [name, store] : stores_) store.flush();
}

}  // namespace qf
