/*
 * Interprets a popup script: a head of parameters and commands, then a group of popups whose
 * bodies describe elements. parse(), runCommands(), the per-frame ef() and the settings popup go
 * through enter(), which renews the budget and stops the work on a bad path or an overrun;
 * parseCmdList() and gotoPopup() expect to run inside such an entry. makePopup() refills curPopUp_
 * and dicElements_, where element() finds elements by name and ef() collects their commands. Going
 * to "game" saves the values and takes the popup down.
 */
#include "privacy/ctrl_eu.h"

#include <algorithm>
#include <utility>

#include "privacy/advert_consent.h"
#include "privacy/boot_up.h"
#include "privacy/consent_log.h"
#include "privacy/corner_menu.h"
#include "privacy/elements/kinds.h"
#include "privacy/privacy_policy.h"
#include "privacy/script/commands.h"
#include "privacy/script/scan.h"
#include "runtime/core/application.h"
#include "runtime/core/dispatch.h"
#include "runtime/display/stage.h"
#include "runtime/time/scheduler.h"
#include "ui/widgets.h"

namespace qf {
namespace {

constexpr std::string_view kComplaint = "\t!!!\t[CtrlEU]:";

void log_trace(const std::string& message) {
    debugLog("[CtrlEU] " + message);
}

}  // namespace

CtrlEU& CtrlEU::INS() {
    return *findComponent<CtrlEU>();
}

CtrlEU::CtrlEU(bool loadPrev)
    : btnMainPrivacy_(makeCornerButton("btnMainPrivacy", ui::kSky, "privacy")),
      btnMainConsent_(makeCornerButton("btnMainConsent", ui::kMint, "consent")),
      bgShadow_(ui::modalBacking()),
      curPopUp_(add<VorPopup>("curPopUp")) {
    setName("ctrlEU");
    if (loadPrev) values_.load();
    debugLog("CtrEU : showSettings set");
    btnMainPrivacy_->addEventListener(MouseEvent::MOUSE_DOWN, {this, &CtrlEU::toPrivacy});
    btnMainConsent_->addEventListener(MouseEvent::MOUSE_DOWN, {this, &CtrlEU::showSettings});
    // At zero width the button cannot be seen. BtnConfigMc reads a scale above 0 as the sign to
    // make room for it.
    btnMainConsent_->setScaleX(0);
    bgShadow_->setName("bgShadow");
    // Shifted by half a stage up and left, so that the backing begins at the stage's corner when
    // this object's origin is in the middle.
    bgShadow_->setPosition(-kStageRect.centre().x, -kStageRect.centre().y);

    exposeObject("btnMainPrivacy", *btnMainPrivacy_);
    exposeObject("btnMainConsent", *btnMainConsent_);
    exposeObject("curPopUp", curPopUp_);
    expose("defaultSettingsData", values_.defaultSettingsData);
    exposeSetter("aspectStageWH", [this](const Value& value) { aspectStageWH = value.number(); });
}

void CtrlEU::parse(const std::string& text) {
    // Tested before the head runs, since its commands may set "int_agree" themselves.
    if (!values_.getVal("int_agree").isSet()) values_.keepScript(text);
    // Set before the head runs, because makePopup() does nothing until then and "onStart" may ask
    // for a popup.
    parsed_ = true;
    enter([&] {
        budget_.spend(text.size());
        // Without a "popup_group", find() gives npos: the head is then the whole text and the tail
        // is empty.
        const std::string_view head = std::string_view(text).substr(0, text.find("popup_group"));
        const std::string_view tail = std::string_view(text).substr(head.size());
        runHead(head, tail);
        // Comes after the head, which can set aspectStageWH, and before the first popup opens.
        screenSizeStretch();
        readPopups(tail);
    });
}

void CtrlEU::runCommands(std::string text) {
    enter([&] { parseCmdList(text); });
}

void CtrlEU::parseCmdList(std::string_view text) {
    script::Commands(*this).parseCmdList(text);
}

void CtrlEU::gotoPopup(std::string_view name) {
    // Charged before the jump, so that popups which send to each other in a circle use up the
    // entry's budget.
    budget_.spend(script::Budget::kCostlyStep);
    if (name == "game") {
        toGame();
    } else if (name == "privacy") {
        toPrivacy();
    } else {
        makePopup(name);
    }
}

DisplayObject* CtrlEU::element(std::string_view name) const {
    if (name == "this") return &curPopUp_;
    const auto found = dicElements_.find(name);
    return found == dicElements_.end() ? nullptr : found->second.get();
}

void CtrlEU::enter(const std::function<void()>& work) {
    const DispatchScope scope;
    // Costs add up over one entry, such as all the elements' commands of one frame, and start
    // afresh with the next.
    budget_.renew();
    bool stopped = false;
    try {
        work();
    } catch (const script::PathError&) {
        // A bad path ends the entry without a word.
    } catch (const script::Overrun& overrun) {
        log_trace(std::string("the script was stopped: ") + overrun.what());
        // A popup that still has something to see stays up after an overrun. With empty bounds,
        // everything is taken down, the tick included, and the owner is told through onDeadEnd.
        stopped = curPopUp_.bounds().empty();
        if (stopped) dispose();
    }
    // A popup that has no element, such as one that the group lacks, leaves nothing to press.
    if (stopped || (bgShadow_->parent() && !showsPopup())) onDeadEnd();
}

// Parameters take effect in script order, so "onStart" runs before those written after it are set.
// A bad path in a parameter is logged and the loop goes on, but a PathError out of "onStart" is
// not caught here and ends the whole entry, with the popups unread.
void CtrlEU::runHead(std::string_view head, std::string_view tail) {
    for (const auto& [name, value] : script::parsePrm(head)) {
        budget_.spend(name.size());
        if (name == "onStart") {
            parseCmdList(value);
            continue;
        }
        try {
            script::setNestedObj(*this, name, std::string(value));
        } catch (const script::PathError&) {
            logBadParameter("mainParse: ", "", std::string(tail) + " " + std::string(name));
        }
    }
}

// Reads the first group alone. A text without a group leaves the earlier popups in place; one with
// a group replaces them.
void CtrlEU::readPopups(std::string_view tail) {
    const std::vector<script::Item> groups = script::parseObj(tail);
    if (groups.empty()) return;
    auto& popups = dicPpGroupZip_.emplace();
    for (const auto& [name, body] : script::parseObj(groups.front().body)) {
        budget_.spend(name.size());
        popups.push_back({std::string(name), std::string(body)});
    }
    // An empty group opens a popup without elements, which enter() then reports as a dead end.
    if (!values_.getVal("int_agree").isSet()) makePopup(popups.empty() ? "" : popups.front().name);
}

// The stage is stretched to the screen; this undoes the stretch, so that popups keep their shape.
void CtrlEU::screenSizeStretch() {
    if (!onStage()) return;
    const SystemInfo& system = application().system;
    const double screenAspect = static_cast<double>(system.screenWidth) / system.screenHeight;
    curPopUp_.setScaleY(curPopUp_.scaleY() * PrivacyPolicy::INS().popupSize);
    // Uses the height scale just set. With that at 1, a stage aspect of 1.5 and a screen of 1800
    // by 600, whose aspect is 3, the width scale becomes 0.5 and cancels a twofold stretch.
    curPopUp_.setScaleX(curPopUp_.scaleY() * aspectStageWH / screenAspect);
    curPopUp_.setX(curPopUp_.x() * curPopUp_.scaleX());
}

void CtrlEU::makePopup(std::string_view name) {
    if (!parsed_) return;
    if (parent()) parent()->addChild(shared_from_this());
    addChild(bgShadow_);
    addChild(curPopUp_.shared_from_this());
    addTick({this, &CtrlEU::ef});
    removeCurPopup();
    try {
        const std::string body = findBody(name);
        budget_.spend(body.size());
        for (const auto& [elementName, parameters] : script::parseObj(body)) {
            makeElement(elementName, parameters);
        }
    } catch (const script::Overrun&) {
        // Half a popup may lack the very button that leads on.
        removeCurPopup();
        // enter() takes over from here: it logs the stop and, if nothing is left to see, disposes
        // and calls onDeadEnd.
        throw;
    }
}

// An unknown name, or no group read yet, gives an empty body and so a popup without elements; just
// the unknown name is logged. Of two popups with the same name, the first is found.
std::string CtrlEU::findBody(std::string_view name) const {
    if (!dicPpGroupZip_) return {};
    const auto found = std::ranges::find(*dicPpGroupZip_, name, &Popup::name);
    if (found != dicPpGroupZip_->end()) return found->body;
    debugLog(std::string(kComplaint) + "findBody >> no key in arr ");
    return {};
}

// A prefix that stands for no kind is passed over. The element is registered before its parameters
// are set, and a bad parameter is logged without holding up the rest. If a name occurs twice,
// dicElements_ keeps the later element.
void CtrlEU::makeElement(std::string_view name, std::string_view parameters) {
    budget_.spend(script::Budget::kCostlyStep + name.size());
    const std::shared_ptr<VorEf> made = makeElmClass(script::getPrefix(name));
    if (!made) return;
    curPopUp_.adopt(name, made);
    dicElements_.insert_or_assign(std::string(name), made);
    for (const auto& [path, value] : script::parsePrm(parameters)) {
        budget_.spend(path.size());
        try {
            script::setNestedObj(*made, path, std::string(value));
        } catch (const script::PathError&) {
            logBadParameter("", name, path);
        }
    }
}

void CtrlEU::logBadParameter(std::string_view where, std::string_view element,
                             std::string_view name) {
    const std::string line = std::string(kComplaint) + std::string(where) +
                             "no parameter in element '" + std::string(element) + "'->" +
                             std::string(name);
    debugLog(line);
    // Log lines cost budget too, so a script full of bad names cannot write without limit.
    budget_.spend(line.size());
}

void CtrlEU::removeCurPopup() {
    // The map is emptied before the first dispose(), so the loop walks a map of its own and
    // element() no longer finds what is being taken down.
    for (const auto& [name, made] : std::exchange(dicElements_, {})) made->dispose();
    curPopUp_.dispose();
}

void CtrlEU::ef() {
    enter([this] {
        // Commands may replace the popup. A disposed element has no commands left.
        const auto visited = dicElements_;
        // The copied map keeps the elements alive while a command replaces the popup. The command
        // text is copied as well, so it outlasts changes that its own commands make to the
        // element.
        for (const auto& [name, made] : visited) parseCmdList(std::string(made->onEf()));
    });
}

// Undoes what makePopup() put up, but keeps the popups read and the values, so that the settings
// can still open a popup later.
void CtrlEU::dispose() {
    removeTick({this, &CtrlEU::ef});
    removeCurPopup();
    bgShadow_->removeFromParent();
}

void CtrlEU::toGame() {
    // A value that the script has already set is left as it is.
    if (!values_.getVal("int_callback").isSet()) values_.setVal("int_callback", 1);
    values_.save();
    // Set before the callback, so that code it runs already sees the game as reached.
    reachedGame_ = true;
    PrivacyPolicy::INS().allFormsClosedFun();
    dispose();
}

void CtrlEU::toPrivacy() {
    PrivacyPolicy::INS().show();
}

void CtrlEU::showSettings() {
    values_.setVal("int_from_menu", 1);
    if (values_.getVal("int_fundingchoice").integer() == 1) {
        log_trace("show consent form from funding choice");
        // The listener is in place before the form is loaded, so that a completion during the call
        // is not missed.
        AdvertConsent::events().addEventListener(AdvertConsent::COMPLETED,
                                                 {this, &CtrlEU::reloadRights});
        AdvertConsent::instance().loadConsent(ConsentStatus::Obtained);
    } else {
        log_trace("show consent form normal popup");
        // The popup has to be in the script under this name; otherwise an empty one opens and
        // enter() calls onDeadEnd.
        enter([this] { makePopup("popup_parents_flag"); });
    }
}

void CtrlEU::reloadRights() {
    BootUp& boot = BootUp::instance();
    boot.host().reloadStorageRights();
    logConsentSummary("RESUME CONSENT BUTTON", boot.isCoppaWR());
}

}  // namespace qf
