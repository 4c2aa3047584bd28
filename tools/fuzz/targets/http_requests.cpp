#include "fuzz_target.h"
#include "raw_client.h"
#include "runtime/core/strings.h"
#include "sample_server/loopback_server.h"

namespace qf {
namespace {

/// The bytes go to the sample server as a request, after which it still answers a good one.
void sendAsRequest(Sandbox&, const std::string& input) {
    const LoopbackServer server([](const ServerRequest& request) {
        return ServerAnswer{200, request.path + " " + std::to_string(request.values.size())};
    });
    // Finishing at once makes a request that promises more than it sends end without waiting.
    const std::string answer = RawClient(server.baseUrl()).send(input).finish().answer();
    require(answer.empty() || answer.starts_with("HTTP/1.1 "), "an answer is HTTP or nothing");
    require(RawClient(server.baseUrl()).send("GET / HTTP/1.1\r\n\r\n").statusLine() ==
                "HTTP/1.1 200 OK",
            "the server goes on serving");
}

FuzzTarget httpRequests() {
    const std::string form = "application/x-www-form-urlencoded";
    return {{"GET /index.php?r=getAuth/index&key=abc&install=true HTTP/1.1\r\nHost: a\r\n\r\n",
             "POST /index.php?r=sendData/click HTTP/1.1\r\nContent-Type: " + form +
                 "\r\nContent-Length: 22\r\n\r\nid_game=101&a+b=%C3%A9"},
            split("GET POST HTTP/1.1 HTTP/1.0 \r\n \r\n\r\n : ? & = + % %2 %zz %00 / Host: "
                  "Content-Length: Content-Type: Transfer-Encoding: chunked 0 99999999999 \t \x7f "
                  "\xC3\xA9",
                  ' '),
            sendAsRequest};
}

const FuzzRegistration kRegistration("http_requests", httpRequests);

}  // namespace
}  // namespace qf
