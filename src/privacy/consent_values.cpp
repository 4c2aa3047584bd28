/*
 * Keeps a table of named values in memory, mirrors it to a store and reports it over HTTP. setVal
 * converts by the name's prefix on the way in and getVal does so again on the way out, so entries
 * from put or load, which arrive unconverted, still read in their proper type. A successful report
 * clears int_callback, which holds back further checked reports until it is 1 again.
 */
#include "privacy/consent_values.h"

#include <cmath>
#include <cstdlib>

#include "privacy/script/scan.h"
#include "runtime/core/dispatch.h"
#include "runtime/core/settings.h"
#include "runtime/io/http.h"
#include "runtime/io/json.h"
#include "runtime/io/store.h"

namespace qf {
namespace {

constexpr std::string_view kSaveName = "vorEU";
constexpr std::string_view kTableKey = "level";
constexpr std::string_view kScriptKey = "defaultSettingsData";

/// The value in the type that the name asks for; absent for a name without a type.
Value typed(std::string_view name, const Value& value) {
    // A null stays null whatever the type, so int_age without a value does not turn into 0.
    const auto unlessNull = [&](const Value& converted) {
        return value.isSet() ? converted : nullptr;
    };
    const std::string_view prefix = script::getPrefix(name);
    if (prefix == "bol") return unlessNull(value.flag());
    if (prefix == "str") return unlessNull(value.text());
    if (prefix == "num") return unlessNull(value.number());
    if (prefix == "int") return unlessNull(value.integer());
    return {};
}

Json toJson(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value.held())) return *flag;
    if (const auto* text = std::get_if<std::string>(&value.held())) return *text;
    if (!value.isSet()) return nullptr;
    // JSON has no NaN and no infinities, so these are spelt out in a list of one.
    if (!std::isfinite(value.number())) return Json::array({value.text()});
    // Whole numbers are written as integers, so 3.0 becomes 3 while 0.75 stays a real; fromJson
    // reads either back as a double.
    return value.number() == value.integer() ? Json(value.integer()) : Json(value.number());
}

Value fromJson(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array() && json.size() == 1 && json[0].is_string()) {
        return std::strtod(json[0].get<std::string>().c_str(), nullptr);
    }
    return nullptr;
}

}  // namespace

Value ConsentValues::getVal(std::string_view name) const {
    const auto found = dicVal_.find(name);
    return typed(name, found == dicVal_.end() ? Value() : found->second);
}

void ConsentValues::setVal(std::string_view name, Value value) {
    if (value.text() == "null") {
        debugLog("\t[SET NULL]: 2222222");
        value = nullptr;
    }
    value = typed(name, value);
    // A name without a known prefix comes back from typed as absent and is dropped. A null under a
    // known prefix is kept and replaces the old value.
    if (!std::holds_alternative<std::monostate>(value.held())) put(name, std::move(value));
}

void ConsentValues::put(std::string_view name, Value value) {
    dicVal_.insert_or_assign(std::string(name), std::move(value));
    if (stored_) save();
}

void ConsentValues::save() {
    Json table = Json::object();
    for (const auto& [name, value] : dicVal_) table[name] = toJson(value);
    openStore(kSaveName).setValue(kTableKey, std::move(table));
    stored_ = true;
}

void ConsentValues::load() {
    const Store& store = openStore(kSaveName);
    // The script is read before the table is checked, so a kept script counts even when no table
    // was saved; an empty one leaves the current script in place.
    if (const auto script = store.text(kScriptKey); script && !script->empty()) {
        defaultSettingsData = *script;
    }
    const Json& table = store.value(kTableKey);
    if (!table.is_object()) return;
    dicVal_.clear();
    for (const auto& [name, value] : table.items()) dicVal_.emplace(name, fromJson(value));
    stored_ = true;
}

void ConsentValues::keepScript(std::string_view script) {
    defaultSettingsData = script;
    openStore(kSaveName).setText(kScriptKey, defaultSettingsData);
}

void ConsentValues::makeCallbackToServer(bool checkCallBackVar) {
    if (checkCallBackVar && getVal("int_callback").integer() != 1) return;
    Fields fields;
    for (const auto& [name, value] : dicVal_) {
        if (name != "int_from_menu") fields.emplace_back(name, value.text());
    }
    const std::string query = fields.empty() ? "" : "?" + encodeFields(fields);
    const auto noteDelivery = [this](const HttpResult& result) {
        // A failed delivery leaves int_callback alone, so a later checked call reports again.
        if (!result.ok) return;
        put("int_callback", 0);
        // put saves only once the table has been stored, so this call also covers a table that
        // never was.
        save();
    };
    http().get(setting("consent_url") + "consent.php" + query, {this, noteDelivery});
}

std::size_t ConsentValues::weight() const {
    std::size_t total = 0;
    // For example, int_iba with the text "1" adds 7 + 1 = 8.
    for (const auto& [name, value] : dicVal_) total += name.size() + value.text().size();
    return total;
}

}  // namespace qf
