/*
 * Checks how settings are gathered from the defaults, a file and the command line, and that a bad
 * one is refused by name. The first test goes through a whole launch and reads the settings in
 * force, the second calls the parser alone.
 */
#include <fstream>

#include "support/game_test.h"

namespace qf {
namespace {

using CommandLine = GameTest;

TEST_F(CommandLine, SetWinsOverTheFileWhichWinsOverTheDefaults) {
    const std::string file = dataDir / "own.conf";
    // The file mixes a comment, an empty line, Windows line ends and stray blanks, all to be
    // dropped. A value may hold "=" itself: "a=b" is kept whole because the first sign alone
    // divides.
    std::ofstream(file) << "# mine\r\n\r\n ads = off \r\nstore_id=1\r\nad_test_devices = a=b\r\n";
    // store_id=2 stands before --config and still beats the file's 1, so rank decides and not
    // order.
    launch({"--set", "store_id=2", "--config", file, "--set", "sdk_url=https://a.example/x/"});
    EXPECT_EQ(setting("ads"), "off");
    EXPECT_EQ(setting("store_id"), "2");
    EXPECT_EQ(setting("ad_test_devices"), "a=b");
    EXPECT_EQ(setting("sdk_url"), "https://a.example/x/");
    EXPECT_THAT(setting("consent_url"), testing::StartsWith("http://127.0.0.1:"));
}

TEST_F(CommandLine, ABadOptionOrSettingIsNamed) {
    // Each row pairs arguments with a piece of text the error must contain. An empty value counts
    // as a missing one.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--fast"}, "--fast"},
        {{"--device"}, "--device needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--device", "toaster"}, "toaster"},
        {{"--config", "/no/such.conf"}, "/no/such.conf"},
        {{"--set", "ads"}, "KEY=VALUE"},
        {{"--set", "colour=red"}, "colour"},
        {{"--set", "ads=maybe"}, "on or off"},
        {{"--set", "sdk_url=file:///etc/"}, "sdk_url"},
        {{"--set", "consent_url=http://a.example"}, "ending in"},
        {{"--set", "game_key=../../x"}, "game_key"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { parseOptions(each.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(each.second)));
    }
}

}  // namespace
}  // namespace qf
