#pragma once

#include "device/singleton.h"
#include "privacy/boot_host.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/stage.h"

namespace qf {

/// Carries the game from its first frame to the moment when ads and the SDK may start: the consent
/// popups, the ad network's consent form, the advertising identifier, and then CONSENT_ACQUIRE.
/// Its getters are everyone else's view of the consent values.
class BootUp : public Sprite, public Singleton<BootUp> {
public:
    static constexpr std::string_view kComponentName = "BootUp";
    /// Dispatched once on the instance, just before `isInit` turns true.
    static constexpr std::string_view CONSENT_ACQUIRE = "CONSENT_ACQUIRE";
    static constexpr int STAGE_WIDTH = kStageWidth;
    static constexpr int STAGE_HEIGHT = kStageHeight;

    /// The caller adds the object to the main clip; the sequence begins on the next frame tick.
    static BootUp& init(BootHost& host);
    static void log_trace(std::string_view message);

    explicit BootUp(BootHost& host, const Marker* marker = nullptr);

    BootHost& host() const { return host_; }
    /// Gives the clip a corner menu, and moves the two privacy buttons into it.
    void addConfigBtn(MovieClip& clip);

    bool isInit() const { return isInit_; }
    /// Whether interest-based ads are allowed.
    bool isIBA() const { return iba_; }
    /// The three child flags: child-directed, under the age of consent, and no personalised ads.
    bool isCoppa() const;
    bool isCoppaEU() const;
    bool isCoppaWR() const;
    bool hasChildFlag() const { return isCoppa() || isCoppaEU() || isCoppaWR(); }
    /// Whether the ad network's own form gathers the consent, and whether that form is skipped.
    bool isFundingChoice() const;
    bool isSkipFundingChoice() const;
    const std::optional<std::string>& advertiserId() const { return advertiserId_; }
    std::string getContentRating() const;
    /// "EU" turns the EU's consent rules on.
    std::optional<std::string> approximativeRegion() const;
    int agree() const;
    std::optional<std::string> os() const;

private:
    void initRoot();
    void hndSeverStringLoaded();
    void hndFormsClosed();
    void requestIDFA();
    void startApp();
    std::optional<std::string> chooseTrackingId() const;
    void decideInterestBasedAds();
    void forcePublisherConsent();
    void finishFirstPass();

    BootHost& host_;
    bool isInit_ = false;
    bool iba_ = true;
    bool startAppStarted_ = false;
    std::optional<std::string> advertiserId_;
};

}  // namespace qf
