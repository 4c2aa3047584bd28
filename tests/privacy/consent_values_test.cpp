/*
 * Checks ConsentValues without the rest of the shell: how a value is converted by the prefix of
 * its name, when it reaches the store, and how the report to the server is built and repeated. The
 * fixture's restart() launches again and loads a new object, so whatever is read afterwards came
 * from the store.
 */
#include "privacy/consent_values.h"

#include "support/game_test.h"
#include "support/test_server.h"

namespace qf {
namespace {

class ConsentValuesTest : public GameTest {
protected:
    ConsentValuesTest() { restart(); }

    void restart() {
        launch({"--set", "consent_url=" + server.url()});
        values = std::make_unique<ConsentValues>();
        values->load();
    }

    /// The path and query of the report, or "none".
    std::string report(bool check) {
        // The count from before tells a new request from an older one, and the tick afterwards
        // gives the request time to reach the server.
        const std::size_t before = server.requests().size();
        values->makeCallbackToServer(check);
        drive->waitTicks(1);
        return server.requests().size() > before ? server.requests().back().target : "none";
    }

    TestServer server;
    std::unique_ptr<ConsentValues> values;
};

TEST_F(ConsentValuesTest, TheNameFixesTheTypeAndValuesOutliveTheRun) {
    struct Case {
        std::string name;
        Value given;
        std::string read;
    };
    // int_ cuts towards zero, reads hex and wraps at 32 bits, so 4294967297, which is 2^32 + 1,
    // gives 1. For bol_ a text that is not empty is true, even "false". Names without a known
    // prefix are not kept at all.
    const std::vector<Case> cases{
        {"int_a", "3.9", "3"},      {"int_b", "-3.9", "-3"},          {"int_c", "0x1A", "26"},
        {"int_d", "abc", "0"},      {"int_e", 4294967297.0, "1"},     {"num_a", "abc", "NaN"},
        {"num_b", true, "1"},       {"num_c", "-1e999", "-Infinity"}, {"num_d", 0.25, "0.25"},
        {"bol_a", "false", "true"}, {"bol_b", "", "false"},           {"bol_c", 0, "false"},
        {"str_a", 1, "1"},          {"str_b", "null", "null"},        {"int_f", Value(), "null"},
        {"agree", 1, "undefined"},  {"any_a", 1, "undefined"},
    };
    // Values are stored as they are set only once a first save has been made, so the second round
    // below depends on this call.
    values->save();
    for (const Case& c : cases) values->setVal(c.name, c.given);
    EXPECT_TRUE(logged("\t[SET NULL]: 2222222"));
    // The first round reads the values just set, the second what the restart loaded. The text
    // "null" counts as not set in both.
    for (int run = 0; run < 2; ++run, restart()) {
        for (const Case& c : cases) EXPECT_EQ(values->getVal(c.name).text(), c.read) << c.name;
        EXPECT_FALSE(values->getVal("str_b").isSet());
    }
}

TEST_F(ConsentValuesTest, NothingIsStoredBeforeTheFirstSave) {
    values->setVal("int_agree", 1);
    restart();
    EXPECT_FALSE(values->getVal("int_agree").isSet());
}

TEST_F(ConsentValuesTest, TheReportIsEscapedAndDueUntilItIsDelivered) {
    // This value alone makes no report due, and a report sent without the check leaves it out.
    values->setVal("int_from_menu", 1);
    EXPECT_EQ(report(true), "none");
    EXPECT_EQ(report(false), "/consent.php");

    values->setVal("int_callback", 1);
    values->setVal("int_age", nullptr);
    // put() keeps the value unconverted: reading it gives 0, but the report carries 0.5.
    values->put("int_btn_consent", 0.5);
    values->setVal("str_a&b", "x,y&int_iba=1#");
    EXPECT_EQ(values->getVal("int_btn_consent").text(), "0");
    const std::string expected =
        "/consent.php?int_age=null&int_btn_consent=0.5&int_callback=1&str_a%26b=x,y%26int_iba%3D1%"
        "23";
    // A failed delivery leaves the report due, so the same one goes out again; after a success it
    // stays settled even through a restart.
    server.answerWith([](const ServerRequest&) { return ServerAnswer{500}; });
    EXPECT_EQ(report(true), expected);
    server.answerWith([](const ServerRequest&) { return ServerAnswer{}; });
    EXPECT_EQ(report(true), expected);
    restart();
    EXPECT_EQ(report(true), "none");
}

}  // namespace
}  // namespace qf
