/*
 * Boots the shell on a bare main clip, with a test server giving the consent script. Launching
 * only sets the boot up; the script is put in place before the first tick is waited for, so the
 * boot meets the test's script and not the sample one.
 */
#include "support/shell_test.h"

#include "privacy/script/properties.h"
#include "runtime/io/store.h"
#include "runtime/text/text_field.h"

namespace qf {

void ShellTest::launchShell(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--set", "consent_url=" + consentServer.url()});
    launch(std::move(arguments));
    // The notes of an earlier run are wiped once launch has ended that run, and before the new
    // boot object receives the host.
    host = {};
    root = &stage().add<MovieClip>("root");
    root->addChild(BootUp::init(host).shared_from_this());
}

void ShellTest::settleConsent(std::string_view commands) {
    openStore("vorEU").remove("level");
    // With the default commands this reads onStart:'int_iba=1; int_agree=1; goto=game;'.
    serveScript("onStart:'" + std::string(commands) + " int_agree=1; goto=game;'");
    awaitBoot();
}

void ShellTest::boot(std::string_view commands, std::vector<std::string> arguments) {
    launchShell(std::move(arguments));
    settleConsent(commands);
}

void ShellTest::serveScript(std::string script) {
    consentServer.answerWith(
        [script = std::move(script), sample = SampleServer()](const ServerRequest& request) {
            return request.path == "/consent.php" ? ServerAnswer{200, script} : sample(request);
        });
}

void ShellTest::awaitBoot() {
    waitUntil([] { return BootUp::instance().isInit(); });
}

void ShellTest::answerParentsTask(const std::string& task, bool rightly) {
    const std::string result = script::getNestedObj(drive->get(task), "result").text();
    for (const char key : std::string_view("012345")) {
        const std::string path = task + ".b" + key;
        // Skips each button whose match is not the kind asked for; a wrong answer is thus the
        // first button whose text differs from the result.
        if ((drive->get<TextField>(path + ".txt").text() == result) != rightly) continue;
        drive->tap(path);
        drive->waitTicks(1);
        return;
    }
    FAIL() << "the task offers no such answer";
}

}  // namespace qf
