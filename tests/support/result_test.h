#pragma once

#include "support/play_test.h"

namespace qf {

/// Plays on to the result screens.
class ResultTest : public PlayTest {
protected:
    /// From a face page to the result screen, and on until the figure stands still.
    void show() {
        pressBar("next_btn");
        pressBar("show_btn");
    }

    bool houseAdvertIsUp() const { return drive->find("stage.houseAdvert") != nullptr; }

    void closeHouseAdvert() {
        tapWhenReady("stage.houseAdvert.close");
        waitUntil([this] { return !houseAdvertIsUp(); });
    }

    /// Without the SDK's server, so that no house advert covers the screen.
    void startQuietly(Figure figure, const std::string& device = "desktop") {
        startInEditor(figure, {"--device", device, "--set", "sdk_url=" + kDeadServer});
    }
};

}  // namespace qf
