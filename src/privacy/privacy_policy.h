#pragma once

#include "privacy/platform_privacy.h"
#include "privacy/script/value.h"
#include "runtime/display/sprite.h"
#include "runtime/io/http.h"

namespace qf {

class CtrlEU;
class McPolicy;
class PrivacyText;

/// The front of the consent machinery. It obtains the popup script (the stored one, the server's
/// or the default), passes the consent values on, and opens the privacy text.
class PrivacyPolicy : public Tracked {
public:
    static constexpr std::string_view kComponentName = "PrivacyPolicy";
    /// How many frame ticks the server has for its answer.
    static constexpr int POPUP_REQUST_DELAY = 150;

    /// Made on first use, when the privacy text begins to load.
    static PrivacyPolicy& INS();

    PrivacyPolicy();
    ~PrivacyPolicy() override;

    /// Puts the interpreter in the middle of `root` and hands it a script, now or when one comes.
    void init(Sprite& root, double stgW, double stgH);

    // Before `init` these give null or do nothing.
    std::shared_ptr<Sprite> btnMainPrivacy() const;
    std::shared_ptr<Sprite> btnMainConsent() const;
    Value getGlobalValue(std::string_view name) const;
    void setGlobalValue(std::string_view name, const Value& value);
    void makeCallbackToServer(bool checkCallBackVar = true);

    /// Opens and closes the privacy text, over everything on the stage.
    void show();
    void hide();

    /// Every parse enlarges the popups by this factor.
    double popupSize = 1;
    /// Whether the corner menu is pushed into its corner, its scale, and a term of its margin.
    bool btnConfigMagnetCorner = false;
    double btnConfigSize = 1;
    int btnConfigBorder = 5;
    /// Called when the server's script has arrived, before it is parsed.
    Callback severStringLoaded;
    /// Called whenever a script runs "goto=game".
    Callback allFormsClosedFun;

private:
    void loadStoredScript();
    void takeAnswer(const HttpResult& result);
    void countWait();
    void endWait();
    void loadDefaultGlobVar();
    void leaveDeadEnd();

    PlatformPrivacy platform_;
    std::shared_ptr<McPolicy> screen_;
    std::unique_ptr<PrivacyText> text_;
    CtrlEU* ctrlEU_ = nullptr;
    RequestId popupLoaderURL_ = 0;
    int popupRequestDelay_ = 0;
    /// `init` left "int_agree" unset, so only a script's "goto=game" lets the game go on.
    bool gameWaits_ = false;
};

}  // namespace qf
