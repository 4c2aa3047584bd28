#pragma once

#include "runtime/display/shape.h"
#include "runtime/time/scheduler.h"
#include "sdk/interstitial/advert_panel.h"
#include "sdk/interstitial/stage_cover.h"

namespace qf {

/// Brings the house advert on the stage and off it: a tint fades in over a photograph of the game,
/// then the panel rises. It leaves the other way round.
class AdvertView : public Tracked {
public:
    /// `onClick` is given the game that was shown; `onHidden` follows every dismissal.
    AdvertView(PicLoader& pictures, ScreenRatio ratio, Bound<const Json&> onClick,
               Callback onHidden);

    /// Without a template the game is taken and the pictures stay as they are.
    void redraw(const Json& layout, const Json& game);

    /// While a take-over is pending, another request adds nothing.
    void show(int delayMilSec);
    bool visible() const { return panel_->onStage(); }

private:
    void takeOver();
    void ef();
    void fromBottom();
    void toBottom();
    void drawBG();
    void onCreative();
    void onClose() { hideAnimation_ = true; }
    void hide();

    Bound<const Json&> onClick_;
    Callback onHidden_;
    std::shared_ptr<AdvertPanel> panel_;
    std::shared_ptr<Fill> tint_;
    StageCover cover_;
    Timer pendingTakeOver_;
    Json currentGame_;
    bool hideAnimation_ = false;
    Rgb bgColor_ = 0;
    double bgAlpha_ = 0;
    double bgAlphaNeed_ = 1;
};

}  // namespace qf
