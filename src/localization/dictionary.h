#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/tracked.h"

namespace qf {

/// The texts of one language file by key, with a reserve for the keys that the file lacks.
class LocalizationDictionary : public Tracked {
public:
    /// The empty text for a key that is stored without a text, none for one that is not stored.
    std::optional<std::string> getTxt(std::string_view key) const;

protected:
    /// Replaces all entries with those of a file, whose format docs/localization.md gives.
    void parseAndFillDic(std::string_view text);
    void setReserveDictionary(std::string_view text);

private:
    std::map<std::string, std::string, std::less<>> entries_;
    std::unique_ptr<LocalizationDictionary> reserve_;
};

/// Writes one of localisation's diagnostics to the debug output.
void logLocalizationError(std::string_view message);

}  // namespace qf
