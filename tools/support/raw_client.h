#pragma once

#include <string>
#include <string_view>

namespace qf {

/// A connection to a server on loopback that sends whatever bytes it is given, as no well-behaved
/// client would.
class RawClient {
public:
    /// Connects to the port of a base URL such as "http://127.0.0.1:8080/". Throws when it cannot.
    explicit RawClient(const std::string& baseUrl);
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    ~RawClient();

    RawClient& send(std::string_view bytes);
    /// Tells the server that nothing more will come.
    RawClient& finish();
    /// Everything the server sends until it ends the connection.
    std::string answer();
    /// The first line of the answer.
    std::string statusLine();

private:
    int socket_;
};

}  // namespace qf
