#pragma once

#include <string>

#include "runtime/core/tracked.h"
#include "runtime/io/store.h"

namespace qf {

/// The extension that knows the installed application's surroundings.
class ApplicationExtension : public Tracked {
public:
    static constexpr std::string_view kComponentName = "ApplicationExtension";

    /// A text of the application defaults; empty when they do not hold it.
    virtual std::string defaultText(std::string_view key) const = 0;
    virtual std::string deviceUniqueId() const = 0;
    /// A path that holds the application's identifier as one of its directories.
    virtual std::string externalFilesDir() const = 0;
};

/// The stand-in's application defaults, where a consent form leaves its IAB values.
Store& applicationDefaults();

/// Keeps everything inside the data folder: the external files are in user/apps/ID/files.
class HostApplicationExtension : public ApplicationExtension {
public:
    std::string defaultText(std::string_view key) const override;
    std::string deviceUniqueId() const override;
    std::string externalFilesDir() const override;
};

}  // namespace qf
