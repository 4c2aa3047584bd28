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

    void saveToGalleryCamera();
    void saveToCameraRoll_completeHandler() { report(true); }
    void saveToCameraRoll_errorHandler() { report(false); }
    void report(bool saved);

    MainClip& main_;
    /// The photo, between the shot and the save.
    Image bmdGallery_;
    ObjectList hidden_;
};

}  // namespace qf
