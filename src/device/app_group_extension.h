#pragma once

#include <optional>
#include <string>

#include "runtime/core/events.h"

namespace qf {

/// The extension that holds the values which the apps of one maker share.
class AppGroupExtension : public EventDispatcher {
public:
    static constexpr std::string_view kComponentName = "AppGroupExtension";
    static constexpr std::string_view INITIALISED = "initialised";
    static constexpr std::string_view CONTENT_PROVIDER = "contentProvider";

    /// Announces INITIALISED once the group's values can be used.
    virtual void setup(std::string_view code, std::string_view group, std::string_view type) = 0;

    virtual std::optional<std::string> value(std::string_view key) const = 0;
    /// Gives false when the value could not be stored.
    virtual bool setValue(std::string_view key, std::string_view value) = 0;
    virtual void remove(std::string_view key) = 0;
    virtual void removeAll() = 0;
};

/// Keeps the group's values in a store named after the group.
class StandInAppGroup : public AppGroupExtension {
public:
    void setup(std::string_view code, std::string_view group, std::string_view type) override;

    std::optional<std::string> value(std::string_view key) const override;
    bool setValue(std::string_view key, std::string_view value) override;
    void remove(std::string_view key) override;
    void removeAll() override;

private:
    std::string group_;
};

}  // namespace qf
