#pragma once

#include "runtime/io/http.h"
#include "sdk/register/installed_games.h"

namespace qf {

/// What the SDK's requests have in common: the values that say who is asking, as far as the player
/// allows them, and the way they are sent.
class Connection : public Tracked {
public:
    /// Stands in a request for a value that is absent or withheld.
    static constexpr const char* kNull = "null";

    using Answered = Bound<const std::string&>;

    static std::string urlOf(std::string_view route, const Fields& pairs);

    /// Logs the request under the name of its sender. A failure is logged and not repeated.
    void get(std::string_view sender, const std::string& url, Answered answered = {});

    /// The tracking id, if adverts may be measured.
    static std::string deviceId();
    /// The register's list, if adverts may be personalised.
    std::string installedGamesList() const;

    std::string key;
    /// The content rating at the start.
    std::string age = "-1";
    /// The server's number for this device.
    int masterId = 0;
    const StorageInstalledGames* installedGames = nullptr;
};

}  // namespace qf
