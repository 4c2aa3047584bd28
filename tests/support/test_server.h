#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include "sample_server/sample_server.h"

namespace qf {

/// A real server on loopback that notes every request and answers as the test tells it.
class TestServer {
public:
    /// Giving none keeps the client waiting for as long as the server lives.
    using Handler = std::function<std::optional<ServerAnswer>(const ServerRequest&)>;

    explicit TestServer(Handler handler = SampleServer());
    ~TestServer();

    const std::string& url() const { return server_.baseUrl(); }
    void answerWith(Handler handler);
    /// The requests so far whose path and query hold the text, oldest first.
    std::vector<ServerRequest> requests(std::string_view containing = {}) const;

private:
    ServerAnswer serve(const ServerRequest& request);

    mutable std::mutex mutex_;
    std::condition_variable closing_;
    bool closed_ = false;
    Handler handler_;
    std::vector<ServerRequest> requests_;
    LoopbackServer server_;
};

}  // namespace qf
