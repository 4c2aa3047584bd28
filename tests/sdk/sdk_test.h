#pragma once

#include "runtime/io/files.h"
#include "runtime/io/json.h"
#include "sdk/vor_kelt.h"
#include "support/shell_test.h"

namespace qf {

// The consent cases, as the commands of a popup script.
inline constexpr const char* kAdult = "int_iba=1; str_content_rating=str_PG;";
inline constexpr const char* kChild = "int_coppa=1; str_content_rating=str_G;";
inline constexpr const char* kRefusedInEu = "str_country=str_EU; int_iba=0;";

/// The SDK in a booted shell on Android, with a server that answers from `answers`. Game n belongs
/// to campaign 100 + n, and every picture is one colour, which its address names.
class SdkTest : public ShellTest, public Tracked {
protected:
    static constexpr const char* kKey = "ownkey";
    static constexpr Rgb kBackdrop = 0x336699;

    SdkTest();

    /// Begins a run with the SDK ready to start.
    void prepare(std::string_view consent = kAdult, std::string device = "android");
    /// Starts the SDK and lets the first answers arrive.
    void startSdk();
    void run(std::string_view consent = kAdult);
    /// The same, without a network.
    void runOffline();

    /// Has the server answer a route with this from now on. Null makes the route fail.
    void answer(const std::string& route, const Json& body);
    /// What follows the route in each of its requests so far.
    std::vector<std::string> sent(const std::string& route) const;

    std::string pictureUrl(Rgb color, std::string_view ending = "") const;
    Json authAnswer(int games = 3) const;
    Json bannerSet(int first, int count) const;
    Json gameList(int count) const;
    Json advert(int game) const;
    static Rgb colorOf(int game) { return 0x204060 + 0x080400 * (game % 24); }
    static std::string storeOf(int game) { return "market://game" + std::to_string(game); }

    Rgb pixelAt(Point point) const;
    /// The files below the data folder whose path holds the text, sorted.
    std::vector<std::string> filesWith(std::string_view text) const;

    TestServer server;
    /// The SDK's events of this run, in order.
    std::vector<std::string> events;

private:
    std::map<std::string, std::string> answers_;
};

}  // namespace qf
