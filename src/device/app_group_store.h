#pragma once

#include "device/app_group_extension.h"
#include "device/singleton.h"

namespace qf {

/// Whether the device's manufacturer is the one whose systems have app groups.
bool isAppleDevice();

/// The values that the maker's games share on an Apple device.
class AppGroup : public Tracked, public Singleton<AppGroup> {
public:
    static constexpr std::string_view kComponentName = "AppGroup";
    static constexpr std::string_view GROUP_IDENTIFIER = "group.tarnwold";

    /// Makes the one instance, unless it exists.
    static void init();

    explicit AppGroup(const Marker* marker = nullptr);

    bool isEnabled() const { return enabled_; }

    std::optional<std::string> getKeyValue(std::string_view key) const;
    /// Gives false when the value could not be stored.
    bool setKeyValue(std::string_view key, std::string_view val);
    void RemoveKeyValue(std::string_view key);
    void RemoveAll();

private:
    Weak<AppGroupExtension> extension_;
    bool enabled_ = false;
};

}  // namespace qf
