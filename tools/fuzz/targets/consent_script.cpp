/*
 * Serves the input as the answer to every request of the consent boot, then presses about in
 * whatever the script has put on the stage. After the first boot the game must go on or the player
 * must be asked something, and by the end of the presses the runtime must have dropped no failure.
 * A second boot with the same answer has to pass the first of these checks too.
 */
#include "fuzz_target.h"
#include "idle_host.h"
#include "press_takers.h"
#include "privacy/boot_up.h"
#include "privacy/ctrl_eu.h"
#include "runtime/core/dispatch.h"
#include "runtime/core/strings.h"
#include "runtime/io/files.h"
#include "sample_server/loopback_server.h"

namespace qf {
namespace {

// A seed that brings many kinds of element into one text, along with scripts that set other
// scripts, as when `btn_a` replaces its own `onPress`.
constexpr const char* kEveryElement = R"(
curPopUp.x:'4', btnMainConsent.scaleX:'1', onStart:'str_a=str_b; num_a=.5; bol_a=true; tr=v.str_a;'
popup_group:{ popup_parents_flag:{
  pic_a:{ width:'200', defPic:'BmpBgHoney', color:'#80FF80', scale:'1.5', rotation:'10' }
  vec_a:{ defPic:'VecBgHoney', height:'90', mc.alpha:'0.5', mc.frameP:'2', onPress:'save=1;' }
  txt_a:{ textSize:'30', width:'400', font:'serif', textColor:'255',
    text:'a <a color=0xFF0000 textSize=20 underline=1 onPress=[goto=privacy;]>link</a> b' }
  btn_a:{ adt:'4', textSize:'20', txt.align:'right', onPress:'btn_a.onPress=cmd_goto=popup_b;' }
  scroll_a:{ ageAdult:'21', yearUser:'1990', onEf:'int_age=scroll_a.userAge;' }
  agebtns20_a:{ y:'-200', mc.b3.visible:'' } agebtns9_a:{ x:'-300' }
  prtask_a:{ version:'1', errorMax:'3', errorK:'1', onEf:'if(prtask_a.state>0)[this.y=5;];' } }
  popup_b:{ ctrl_a:{ onStart:'int_fundingchoice=1; int_agree=1; goto=game; goto=popup_c;' } }
  popup_c:{ ctrl_a:{ onEf:'ctrl_a.onStart=ctrl_a.onEf;' } } })";

/// Presses what a player could press at that moment, wherever the script has put it: a clip on
/// the stage that listens for presses, in sight, that a press on its middle would reach. The
/// input's length picks which.
void pressAround(Driver& drive, MovieClip& root, std::size_t pick) {
    bool cornerMenu = false;
    // The choice depends on the input alone, so a replay presses the same things. A length of 100
    // gives 100, 3107, 96324 and so on; with three points in reach, those are the second, the
    // third and the first.
    for (int round = 0; round < 8; ++round, pick = pick * 31 + 7) {
        // The menu, and with it the consent button, comes only once the boot is through.
        if (!cornerMenu && BootUp::instance().isInit()) {
            BootUp::instance().addConfigBtn(root);
            cornerMenu = true;
        }
        // Gathered anew each round, since the last tap or tick may have moved, hidden or added
        // clips. A round with nothing in reach still waits a tick.
        std::vector<Point> reachable;
        for (DisplayObject* taker : pressTakers()) {
            if (const auto point = drive.reach(*taker)) reachable.push_back(*point);
        }
        if (!reachable.empty()) drive.tap(reachable[pick % reachable.size()]);
        drive.waitTicks(1);
    }
}

MovieClip& boot(Driver& drive, BootHost& host) {
    auto& root = stage().add<MovieClip>("root");
    root.addChild(BootUp::init(host).shared_from_this());
    drive.waitTicks(5);
    // Any one of the three will do: the boot is through, a popup shows, or the consent form is up.
    require(BootUp::instance().isInit() || CtrlEU::INS().showsPopup() ||
                drive.find("stage.consentForm"),
            "the game goes on, or the player is asked something");
    return root;
}

void serveAsScript(Sandbox& sandbox, const std::string& input) {
    // An empty answer is waited out, which would only be slow.
    const LoopbackServer server([&](const ServerRequest&) {
        return ServerAnswer{200, input + " "};
    });
    IdleHost host;
    const std::vector<std::string> options{"--set", "consent_url=" + server.baseUrl(), "--set",
                                           "sdk_url=" + server.baseUrl()};
    Driver& drive = sandbox.launch(options);
    MovieClip& root = boot(drive, host);
    // The picture is not kept; taking it puts the script's sizes, colours and text through the
    // drawing code.
    drive.screenshot(160, 96);
    drive.tap(kStageRect.centre());
    pressAround(drive, root, input.size());
    // Checked before the relaunch, while the failures are still those of the first run.
    require(droppedFailures().empty(), "a script fails only in its own ways");
    boot(sandbox.relaunch(options), host);
}

FuzzTarget consentScript() {
    // The tokens are split at blanks, so none can contain one. The last is a UTF-8 character cut
    // short.
    return {{readAsset("sample/consent.txt").value(), kEveryElement},
            split("{ } [ ] ( ) ' : ; , . = == != < >= if( this. v. str_ cmd_ int_ null onStart:' "
                  "onEf:' goto=game; goto=popup_age; goto=popup_parents_flag; int_agree=1; "
                  "int_agree=null; popup_group .width .scaleX .btn .txt .text <a> </a> frameS "
                  "defaultSettingsData:' aspectStageWH:' textSize:' rotation:' scale:' \xE2\x86",
                  ' '),
            serveAsScript};
}

// Building this object enters the target in the registry before `main` runs; the name is the one
// given on the command line.
const FuzzRegistration kRegistration("consent_script", consentScript);

}  // namespace
}  // namespace qf
