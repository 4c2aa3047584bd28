#pragma once

#include "device/app_rater.h"
#include "device/device.h"
#include "runtime/display/display_object.h"

namespace qf {

/// Counts in the store "appRater" and shows its dialogs on the stage. A sheet of five stars stands
/// for both the in-app review and the store's page; the stars go nowhere.
class StageRater : public AppRater {
public:
    explicit StageRater(DeviceKind kind);

    InstallerStore installerStore() const override { return installer; }
    void setApplicationId(const std::string& id, Implementation implementation) override;
    void setConditions(const RatingConditions& conditions) override;

    void applicationLaunched() override;
    void userDidSignificantEvent() override;
    bool hasMetConditions() const override;

    bool supportsInAppReview() const override { return inAppReview; }
    void requestReview() override;
    void showRateDialog(const RatingTexts& texts) override;

    InstallerStore installer = InstallerStore::Other;
    bool inAppReview = false;

private:
    bool isAsking() const { return shown_ && shown_->onStage(); }
    void showStars();

    RatingConditions conditions_;
    Weak<DisplayObject> shown_;
};

}  // namespace qf
