#pragma once

#include "game/export/screenshot.h"

namespace qf {

class MainClip;

/// Everything on the screen but the backdrop and the figure, which a picture leaves out.
ObjectList allButTheScene(const MainClip& main);

/// The photo button of the result screens, from its permission to its notice.
class Photo : public Tracked {
public:
    explicit Photo(MainClip& main) : main_(main) {}

    /// Settles the photo permission, on any system, and then asks for the house interstitial.
    void showMicGrant_IOS();
    void takePic();

private:
    void authorisationChangedHandler();
    void settle(bool allowed);
    void showInterstitial();

    /// These hide the controls for the shot, and put them back as they were.
    void visiblefalse_fun();
    void visibletrue_fun();
    void saveToGalleryCamera();
    void saveToCameraRoll_completeHandler() { report(true); }
    void saveToCameraRoll_errorHandler() { report(false); }
    void report(bool saved);
    void saveToGalleryshow(bool saved);

    MainClip& main_;
    /// The photo, between the shot and the save.
    Image bmdGallery_;
    ObjectList hidden_;
};

}  // namespace qf
