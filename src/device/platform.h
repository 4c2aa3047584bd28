#pragma once

#include <string>

namespace qf {

/// Which platform and which application this is, as found when the probe is made.
class Platform {
public:
    Platform();

    /// "AND", "IOS", "WIN", "MAC" or "LNX".
    const std::string& platformOS() const { return platformOS_; }
    /// The package identifier, or "none" when the game is not an installed application.
    const std::string& applicationID() const { return applicationID_; }
    bool mobile() const;
    bool installedApp() const { return installedApp_; }

private:
    std::string platformOS_;
    std::string applicationID_ = "none";
    bool installedApp_ = false;
};

}  // namespace qf
