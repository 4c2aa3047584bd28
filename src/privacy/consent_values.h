#pragma once

#include <map>

#include "privacy/script/value.h"
#include "runtime/core/tracked.h"

namespace qf {

/// The global consent values, with their store and their report to the consent server.
///
/// The prefix of a name fixes its type: "bol_" a flag, "str_" a text, "num_" a real and "int_" an
/// integer. Other names hold nothing.
class ConsentValues : public Tracked {
public:
    /// Null for a typed name without a value; absent for any other name.
    Value getVal(std::string_view name) const;
    /// The text "null" counts as null.
    void setVal(std::string_view name, Value value);
    /// Stores a value as it is, without conversion.
    void put(std::string_view name, Value value);

    /// From the first save, or a load that finds a table, every change reaches the store.
    void save();
    void load();

    /// Remembers the script that a returning player's start parses again.
    void keepScript(std::string_view script);

    /// Reports the values. With the check it does so only while "int_callback" is 1.
    void makeCallbackToServer(bool checkCallBackVar = true);

    /// The length of all names and values together.
    std::size_t weight() const;

    /// The script for a returning player; a built-in one until another has been kept.
    std::string defaultSettingsData =
        "btnMainConsent.scaleX:'0', onStart:' int_callback=0; int_iba=1; int_age=null; "
        "str_country=null; int_agree=null; int_coppa=0; int_parental_check=0; goto=game;'";

private:
    std::map<std::string, Value, std::less<>> dicVal_;
    bool stored_ = false;
};

}  // namespace qf
