#pragma once

#include "privacy/consent_values.h"
#include "privacy/elements/vor_ef.h"
#include "privacy/script/budget.h"

namespace qf {

/// The interpreter of the consent server's popup script, which docs/consent.md describes. It shows
/// the popups and owns the consent values and the corner menu's two buttons.
class CtrlEU : public script::Scriptable {
public:
    static constexpr std::string_view kComponentName = "CtrlEU";

    /// The run's interpreter, which the privacy controller has made.
    static CtrlEU& INS();

    explicit CtrlEU(bool loadPrev = true);

    // These two are entries: each has a budget of its own, and a bad property path ends it quietly.

    /// Runs a script's head and reads its popups. The first opens while "int_agree" is null.
    void parse(const std::string& text);
    void runCommands(std::string text);

    /// Runs a command text as a part of the entry under way.
    void parseCmdList(std::string_view text);
    /// Goes to "game", to "privacy" or to the popup of that name.
    void gotoPopup(std::string_view name);

    /// The element of that name in the popup on screen, or for "this" their container; else null.
    DisplayObject* element(std::string_view name) const;
    bool showsPopup() const { return !curPopUp_.children().empty(); }
    /// Whether any script has run "goto=game" yet.
    bool reachedGame() const { return reachedGame_; }

    ConsentValues& values() { return values_; }
    script::Budget& budget() { return budget_; }
    const std::shared_ptr<Sprite>& btnMainPrivacy() const { return btnMainPrivacy_; }
    const std::shared_ptr<Sprite>& btnMainConsent() const { return btnMainConsent_; }

    /// The design stage's width over its height.
    double aspectStageWH = 1;
    /// Called when an entry leaves nothing to press: a runaway script has been stopped and has
    /// left nothing on screen, or the popup on screen has no element.
    Callback onDeadEnd;

private:
    struct Popup {
        std::string name;
        std::string body;
    };

    void enter(const std::function<void()>& work);
    void runHead(std::string_view head, std::string_view tail);
    void readPopups(std::string_view tail);
    void screenSizeStretch();
    void makePopup(std::string_view name);
    std::string findBody(std::string_view name) const;
    void makeElement(std::string_view name, std::string_view parameters);
    void logBadParameter(std::string_view where, std::string_view element, std::string_view name);
    void removeCurPopup();
    /// Runs the elements' per-frame commands.
    void ef();
    void dispose();

    void toGame();
    void toPrivacy();
    void showSettings();
    void reloadRights();

    ConsentValues values_;
    script::Budget budget_;
    std::shared_ptr<Sprite> btnMainPrivacy_;
    std::shared_ptr<Sprite> btnMainConsent_;
    std::shared_ptr<DisplayObject> bgShadow_;
    VorPopup& curPopUp_;
    /// The popups of the last group that was read, in script order.
    std::optional<std::vector<Popup>> dicPpGroupZip_;
    std::map<std::string, std::shared_ptr<VorEf>, std::less<>> dicElements_;
    bool parsed_ = false;
    bool reachedGame_ = false;
};

}  // namespace qf
