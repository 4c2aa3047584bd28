#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/bound.h"
#include "runtime/display/image.h"

namespace qf {

struct HttpResult {
    /// False after a network error, an error status, the time-out or an answer that is too large.
    bool ok = false;
    std::string body;
    std::string error;
};

/// Names and values of a query or a form, in order and not yet escaped.
using Fields = std::vector<std::pair<std::string, std::string>>;

/// The fields as "name=value&name=value", escaped.
std::string encodeFields(const Fields& fields);

/// Names a request, so that it can be cancelled. 0 names none.
using RequestId = std::uint64_t;

/// Fetches http and https addresses, and nothing else. Every request that is not cancelled calls
/// back exactly once, later and in turn with all other events.
class Http : public Tracked {
public:
    static constexpr double kTimeoutMs = 30'000;
    static constexpr std::int64_t kLargestAnswer = 8 << 20;

    using Done = Bound<const HttpResult&>;
    /// Gets none when the request failed or the answer is no picture.
    using ImageDone = Bound<const std::optional<Image>&>;

    Http();
    ~Http() override;

    RequestId get(const std::string& url, Done done = {});
    RequestId postForm(const std::string& url, const Fields& form, Done done = {});
    RequestId getImage(const std::string& url, ImageDone done);
    void cancel(RequestId id);

    // For the host.

    /// Calls back the requests that have ended, oldest first. Gives true if there were any.
    bool deliver();
    /// Waits in real time until every request to this machine has ended. One that outlasts the
    /// patience counts as unanswered and is not waited for again.
    void awaitLoopback(std::chrono::milliseconds patience);
    /// Makes every new request fail, as without a network.
    void setUnplugged(bool unplugged) { unplugged_ = unplugged; }

private:
    struct Request;
    struct Network;

    RequestId send(const std::string& url, const std::optional<std::string>& form, Done done);

    std::unique_ptr<Network> network_;
    std::vector<std::unique_ptr<Request>> requests_;
    RequestId nextId_ = 1;
    bool unplugged_ = false;
};

Http& http();

}  // namespace qf
