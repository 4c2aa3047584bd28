/*
 * Sends requests to a LoopbackServer byte by byte as written, including ones that a well-behaved
 * client would not produce. The fixture's handler records each request that reaches it and answers
 * with its path, so a test can check both ends: the answer the client reads and the requests the
 * server let through. A refused request gets an error status and leaves no entry in that record.
 * The fixture is built anew for each test, so counts start from zero.
 */
#include "sample_server/loopback_server.h"

#include <mutex>
#include <vector>

#include <gmock/gmock.h>

#include "raw_client.h"
#include "sample_server/http_messages.h"

namespace qf {
namespace {

class LoopbackServerTest : public testing::Test {
protected:
    // Returns a copy made under the lock, so a test can walk through it without holding up the
    // handler.
    std::vector<ServerRequest> requests() const {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

    std::string ask(const std::string& bytes) {
        return RawClient(server->baseUrl()).send(bytes).answer();
    }

    mutable std::mutex mutex_;
    std::vector<ServerRequest> requests_;
    // Declared last and so destroyed first, while the mutex and the list that its handler uses
    // still exist.
    std::unique_ptr<LoopbackServer> server =
        std::make_unique<LoopbackServer>([this](const ServerRequest& request) {
            const std::scoped_lock lock(mutex_);
            requests_.push_back(request);
            return ServerAnswer{200, "seen " + request.path};
        });
};

constexpr std::string_view kGood = "GET /good HTTP/1.1\r\nHost: x\r\n\r\n";

TEST_F(LoopbackServerTest, AnswersWithALengthAndCloses) {
    // The length covers the body alone: "seen " and "/good" are 5 bytes each, which makes 10.
    EXPECT_EQ(ask(std::string(kGood)),
              "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: 10\r\n"
              "Connection: close\r\n\r\nseen /good");
}

TEST_F(LoopbackServerTest, RefusesMalformedAndOversizedRequestsAndGoesOnServing) {
    std::string everyByte;
    // The counter is an int because a char cannot hold 256, so the loop would not end.
    for (int c = 0; c < 256; ++c) everyByte += static_cast<char>(c);
    const std::string head = "POST / HTTP/1.1\r\n";
    // Each entry breaks one rule and names the status expected for it. The two oversized lengths
    // come without a body, so the refusal has to follow from the head alone. The 23-digit length
    // does not fit 64 bits and still has to count as too large, not as malformed.
    const std::pair<std::string, std::string> cases[] = {
        {"hello\r\n\r\n", "400 Bad Request"},
        {everyByte + "\r\n\r\n", "400 Bad Request"},
        {"GET /\r\n\r\n", "400 Bad Request"},
        {"GET  / HTTP/1.1\r\n\r\n", "400 Bad Request"},
        {"GET http://elsewhere/ HTTP/1.1\r\n\r\n", "400 Bad Request"},
        {"GET /a\x7f HTTP/1.1\r\n\r\n", "400 Bad Request"},
        {"GET / HTTP/1.1\r\nno colon\r\n\r\n", "400 Bad Request"},
        {"GET / HTTP/1.1\r\nHost: x\r\n folded\r\n\r\n", "400 Bad Request"},
        {"GET / HTTP/1.1\r\nHost: a\x01z\r\n\r\n", "400 Bad Request"},
        {"GET / HTTP/2.0\r\n\r\n", "505 HTTP Version Not Supported"},
        {"DELETE / HTTP/1.1\r\n\r\n", "501 Not Implemented"},
        {head + "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "501 Not Implemented"},
        {head + "Content-Length: -1\r\n\r\n", "400 Bad Request"},
        {head + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab", "400 Bad Request"},
        {head + "Content-Length: 99999999999999999999999\r\n\r\n", "413 Content Too Large"},
        {head + "Content-Length: " + std::to_string(kLargestBody + 1) + "\r\n\r\n",
         "413 Content Too Large"},
        {"GET /" + std::string(kLongestRequestLine, 'a') + " HTTP/1.1\r\n\r\n", "414 URI Too Long"},
        {head + "Cookie: " + std::string(kLongestHead, 'a') + "\r\n\r\n",
         "431 Request Header Fields Too Large"},
    };
    for (const auto& [bytes, status] : cases) {
        // A new connection is used for each case, and the good request after it shows that the
        // refusal did not stop the server. Only 60 bytes are printed on failure, since some cases
        // are very long.
        EXPECT_EQ(RawClient(server->baseUrl()).send(bytes).statusLine(), "HTTP/1.1 " + status)
            << testing::PrintToString(bytes.substr(0, 60));
        EXPECT_THAT(ask(std::string(kGood)), testing::StartsWith("HTTP/1.1 200 OK\r\n"));
    }
    // A client that hangs up halfway gets nothing.
    RawClient(server->baseUrl()).send("POST / HTTP/1.1\r\nContent-Length: 9\r\n\r\nhalf");
    EXPECT_THAT(ask(std::string(kGood)), testing::StartsWith("HTTP/1.1 200 OK\r\n"));

    const auto seen = requests();
    // The handler saw one good request after each of the 18 cases and one after the client that
    // hung up, 19 in all.
    EXPECT_EQ(seen.size(), std::size(cases) + 1);
    EXPECT_TRUE(
        std::ranges::all_of(seen, [](const auto& request) { return request.path == "/good"; }));
}

TEST_F(LoopbackServerTest, UnescapesQueriesAndFormsAndKeepsTheFirstOfARepeatedName) {
    using Values = std::map<std::string, std::string>;
    const std::string form = "Content-Type: application/x-www-form-urlencoded; charset=UTF-8\r\n";
    struct Case {
        std::string method, target, headers, body, path;
        Values values;
    };
    // A plus is a space in queries and forms but stays a plus in the path. The empty piece in "&&"
    // must be skipped: stored as an empty name, it would come first and keep out the "v" of "=v".
    // Broken escapes such as %zz stay as they are. Query values go before form values, so n is
    // "query", and a body counts as a form only in a POST with the form content type.
    const Case cases[] = {
        {"GET", "/a%20b+c%2F?x=1", "", "", "/a b+c/", {{"x", "1"}}},
        {"GET",
         "/?a+b=c%20d+e&empty=&bare&&=v",
         "",
         "",
         "/",
         {{"a b", "c d e"}, {"empty", ""}, {"bare", ""}, {"", "v"}}},
        {"GET",
         "/?n=1&n=2&pct=%25%2B%3D&bad=%zz%4",
         "",
         "",
         "/",
         {{"n", "1"}, {"pct", "%+="}, {"bad", "%zz%4"}}},
        {"POST",
         "/post?q=1&n=query",
         form,
         "n=form&f=%C3%A9+x&f=2",
         "/post",
         {{"q", "1"}, {"n", "query"}, {"f", "\xC3\xA9 x"}}},
        {"POST", "/plain", "Content-Type: text/plain\r\n", "a=1", "/plain", {}},
        {"GET", "/get", form, "a=1", "/get", {}},
    };
    for (const Case& given : cases) {
        ask(given.method + " " + given.target + " HTTP/1.1\r\n" + given.headers +
            "Content-Length: " + std::to_string(given.body.size()) + "\r\n\r\n" + given.body);
    }
    const auto seen = requests();
    // The loop below indexes both lists by the same i, so the test has to stop here if the sizes
    // differ.
    ASSERT_EQ(seen.size(), std::size(cases));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].method, cases[i].method);
        EXPECT_EQ(seen[i].target, cases[i].target);
        EXPECT_EQ(seen[i].path, cases[i].path) << cases[i].target;
        EXPECT_EQ(seen[i].values, cases[i].values) << cases[i].target;
        EXPECT_EQ(seen[i].body, cases[i].body);
        // No Host header was sent, so the server has to supply this address itself.
        EXPECT_EQ(seen[i].baseUrl, server->baseUrl());
    }
}

TEST_F(LoopbackServerTest, ClientsThatStallHoldUpNeitherOthersNorTheClose) {
    RawClient halfHead(server->baseUrl());
    halfHead.send("GET /stalled HTT");
    RawClient halfBody(server->baseUrl());
    halfBody.send("POST /stalled HTTP/1.1\r\nContent-Length: 9\r\n\r\nhalf");
    EXPECT_THAT(ask(std::string(kGood)), testing::StartsWith("HTTP/1.1 200 OK\r\n"));

    // Has to return although both clients still keep their connections open in the middle of a
    // request.
    server.reset();
    for (RawClient* stalled : {&halfHead, &halfBody}) EXPECT_EQ(stalled->answer(), "");
    // The record belongs to the fixture, so it can be read after the server is gone. It holds the
    // good request only.
    EXPECT_EQ(requests().size(), 1U);
}

}  // namespace
}  // namespace qf
