#pragma once

#include <string>

#include "runtime/core/events.h"

namespace qf {

/// Where the application was installed from.
enum class InstallerStore { AppStore, GooglePlay, Amazon, Unknown, Other };

/// What has to happen before the player is asked for a rating.
struct RatingConditions {
    int launchesUntilPrompt = 0;
    int significantEventsUntilPrompt = 0;
    int daysUntilPrompt = 0;
    int daysBeforeReminding = 0;
};

/// The words of the classic rating dialog.
struct RatingTexts {
    std::string title;
    std::string message;
    std::string labelRate;
    std::string askMeLater;
    std::string neverAskAgain;
};

/// The app-rating extension. It counts launches, events and days across runs, and never prompts
/// by itself.
class AppRater : public EventDispatcher {
public:
    static constexpr std::string_view kComponentName = "AppRater";
    /// The player chose to rate in the classic dialog.
    static constexpr std::string_view SELECTED_RATE = "selectedRate";

    /// Whose store the application identifier belongs to.
    enum class Implementation { Android, Ios };

    virtual InstallerStore installerStore() const = 0;
    /// With an empty identifier the extension retrieves the application's own.
    virtual void setApplicationId(const std::string& id, Implementation implementation) = 0;
    virtual void setConditions(const RatingConditions& conditions) = 0;

    virtual void applicationLaunched() = 0;
    virtual void userDidSignificantEvent() = 0;
    virtual bool hasMetConditions() const = 0;

    virtual bool supportsInAppReview() const = 0;
    virtual void requestReview() = 0;
    virtual void showRateDialog(const RatingTexts& texts) = 0;
};

}  // namespace qf
