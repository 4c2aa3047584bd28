#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "sample_server/loopback_server.h"

namespace qf {

/// Bounds on what a client may send, so that no request holds much memory.
inline constexpr std::size_t kLongestRequestLine = 8 << 10;
inline constexpr std::size_t kLongestHead = 32 << 10;
inline constexpr std::size_t kLargestBody = 1 << 20;

struct RequestHead {
    std::string method;
    std::string target;
    std::string contentType;
    std::size_t contentLength = 0;
};

/// What the bytes received so far make of a request's head: nothing yet, a head whose body starts
/// at `bodyStart`, or the status of the answer that refuses it.
struct HeadScan {
    std::optional<RequestHead> head;
    std::size_t bodyStart = 0;
    int refusal = 0;

    bool done() const { return head || refusal != 0; }
};

HeadScan scanHead(std::string_view received);

/// Fills a request from its head and its whole body.
ServerRequest makeRequest(const RequestHead& head, std::string body, const std::string& baseUrl);

/// The answer as it goes on the wire, ending the connection.
std::string answerBytes(const ServerAnswer& answer);

/// An answer that refuses a request with the status alone.
ServerAnswer refusal(int status);

}  // namespace qf
