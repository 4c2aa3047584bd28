/*
 * Hands the input to the privacy screen as the text of a successful answer, then shows the screen,
 * drags, paints and closes it. The registration at the end supplies two seed pages, one read from
 * a sample asset and one written by hand, with the tokens for mutating them.
 */
#include "privacy/privacy_text.h"

#include "fuzz_target.h"
#include "runtime/core/strings.h"
#include "runtime/io/files.h"

namespace qf {
namespace {

/// The page arrives from the server, is dragged and painted, and comes back from the cache.
void showAsPage(Sandbox& sandbox, const std::string& input) {
    Driver& drive = sandbox.drive();
    const auto screen = std::make_shared<McPolicy>();
    PrivacyText text(*screen, "");
    text.takeAnswer({.ok = true, .body = input, .error = ""});
    screen->show();
    stage().pressPointer({600, 700});
    // The pointer moves 600 units up and stays down for one tick, so a tick passes with the drag
    // under way before the release.
    stage().movePointer({600, 100});
    drive.waitTicks(1);
    stage().releasePointer({600, 100});
    drive.screenshot(320, 192);
    drive.tap("stage.policy.btnClose");
    require(!screen->onStage(), "the screen closes, whatever it shows");
}

FuzzTarget privacyText() {
    const std::string page = readAsset("sample/privacy.html").value();
    const std::string rich =
        "<body><table border=1 width=90%><tr><td colspan=2 rowspan=3>a</td><td>b</td></tr></table>"
        "<p style='font-size:30px; margin:12px'>  c\t<br /><br /><a href='d'>e</a>&#1234;</p>"
        "<img src='f' width=40 height=50><ol start=5><li><font size=4>g</font></li></ol>";
    // The letters appended alone number MIN_TEXT_LEN, so this seed reaches that length however
    // little its markup counts for.
    return {{page, rich + std::string(PrivacyText::MIN_TEXT_LEN, 'h')},
            split("<body> </body> <table> <tr> <td> <table><tr><td> <ul> <li> <div> <pre> <b> <h1> "
                  "<blockquote> <hr> <style> <!-- < > & &#x ' \" \t \xE2\x80\xAE \xF0\x9F\x98",
                  ' '),
            showAsPage};
}

const FuzzRegistration kRegistration("privacy_text", privacyText);

}  // namespace
}  // namespace qf
