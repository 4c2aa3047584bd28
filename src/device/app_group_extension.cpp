/*
 * Keeps a group's shared values as one JSON object in the store that setup() names. A change to
 * one value reads the whole object, alters a copy and writes it back.
 */
#include "device/app_group_extension.h"

#include "runtime/io/json.h"
#include "runtime/io/store.h"

namespace qf {
namespace {

/// The one key of the store, under which all the group's values lie.
constexpr std::string_view kValues = "values";

Json valuesOf(const std::string& group) {
    // A store with nothing under the key, or with something other than an object, counts as an
    // empty group.
    const Json& values = openStore(group).value(kValues);
    return values.is_object() ? values : Json::object();
}

bool replaceValues(const std::string& group, const Json& values) {
    Store& store = openStore(group);
    return store.commit([&] { store.setValue(kValues, values); });
}

}  // namespace

void StandInAppGroup::setup(std::string_view, std::string_view group, std::string_view) {
    // The name has to be in place before the event, whose listeners may use the values at once.
    group_ = group;
    dispatchEvent(INITIALISED);
}

std::optional<std::string> StandInAppGroup::value(std::string_view key) const {
    // A value of another type counts as absent, just as a missing key does.
    const Json found = valuesOf(group_).value(std::string(key), Json());
    return found.is_string() ? std::optional(found.get<std::string>()) : std::nullopt;
}

bool StandInAppGroup::setValue(std::string_view key, std::string_view value) {
    Json values = valuesOf(group_);
    values[std::string(key)] = value;
    return replaceValues(group_, values);
}

void StandInAppGroup::remove(std::string_view key) {
    Json values = valuesOf(group_);
    // erase() gives the number of keys removed, so an unknown key causes no write.
    if (values.erase(std::string(key)) > 0) replaceValues(group_, values);
}

void StandInAppGroup::removeAll() {
    replaceValues(group_, Json::object());
}

}  // namespace qf
