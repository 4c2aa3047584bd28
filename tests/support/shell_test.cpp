#include "support/shell_test.h"

#include "runtime/io/store.h"

namespace qf {

void ShellTest::launchShell(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--set", "consent_url=" + consentServer.url()});
    launch(std::move(arguments));
    host = {};
    root = &stage().add<MovieClip>("root");
    root->addChild(BootUp::init(host).shared_from_this());
}

void ShellTest::settleConsent(std::string_view commands) {
    openStore("vorEU").remove("level");
    serveScript("onStart:'" + std::string(commands) + " int_agree=1; goto=game;'");
    waitUntil([] { return BootUp::instance().isInit(); });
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

}  // namespace qf
