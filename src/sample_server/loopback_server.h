#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qf {

struct ServerRequest {
    std::string method;
    /// The path and query exactly as they were sent.
    std::string target;
    std::string path;
    /// The query's and the form's values, unescaped.
    std::map<std::string, std::string> values;
    std::string body;
    /// This server's own address, ending in "/".
    std::string baseUrl;
};

struct ServerAnswer {
    int status = 200;
    std::string body{};
    std::string contentType = "text/plain; charset=utf-8";
};

/// A small HTTP server that only this machine can reach. The handler runs on the server's own
/// threads, so it must not touch the runtime's services.
class LoopbackServer {
public:
    using Handler = std::function<ServerAnswer(const ServerRequest&)>;

    /// Listens on the preferred port if there is one and it is free, else on any free port. Throws
    /// when there is none.
    explicit LoopbackServer(Handler handler, int preferredPort = 0);
    ~LoopbackServer();

    /// Ends in "/".
    const std::string& baseUrl() const { return baseUrl_; }

private:
    struct Listener;

    std::unique_ptr<Listener> listener_;
    std::string baseUrl_;
};

}  // namespace qf
