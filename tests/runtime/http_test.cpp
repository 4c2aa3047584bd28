/*
 * Tests the HTTP client against servers on the local machine, from plain answers to broken streams
 * and a certificate that signs itself. Requests return at once, and their results arrive in the
 * fixture's list while the driver ticks. The default server echoes the requested target, so a body
 * tells which request it belongs to. Some tests set up a server by hand and run it on a second
 * thread for as long as the helper object lives.
 */
#include "runtime/io/http.h"

#include <atomic>
#include <thread>

#include <httplib.h>

#include "support/game_test.h"
#include "support/test_server.h"

namespace qf {
namespace {

using testing::HasSubstr;

/// Runs a server that the test has set up by hand, for answers that `TestServer` cannot give.
class Serving {
public:
    // The members are initialised in the order of their declaration: the port is bound while the
    // address is built, and the thread then listens on it. The body waits for the server to run,
    // so no request and no stop can come too early.
    explicit Serving(httplib::Server& server)
        : server_(server.set_keep_alive_max_count(1).set_keep_alive_timeout(1)),
          address_("://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")) + "/"),
          thread_([&server] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping ends the listening loop. The thread is destroyed after this body and joins then, so
    // the stop has to come first or the join would wait without end.
    ~Serving() { server_.stop(); }

    std::string url(const std::string& scheme = "http") const { return scheme + address_; }

private:
    httplib::Server& server_;
    std::string address_;
    // Declared last, so it starts after the address is complete and is joined before the other
    // members go.
    std::jthread thread_;
};

// Subject and issuer are the same and the certificate is signed with its own key, so no known
// authority vouches for it. It is valid from an hour ago to an hour ahead, which allows for small
// clock differences.
std::unique_ptr<httplib::SSLServer> selfSignedServer() {
    const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                        EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    // Points into the certificate, which keeps ownership: the entry added through it changes the
    // certificate directly, and it must not be freed.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

constexpr std::size_t kBigAnswer = Http::kLargestAnswer;
constexpr std::size_t kTooBigAnswer = kBigAnswer + 1;

class Fetching : public RuntimeTest, public Tracked {
protected:
    // Megabytes and handshakes take their time on a busy machine.
    Fetching() { drive->patience = std::chrono::seconds(90); }

    Http::Done collect() {
        return {this, [this](const HttpResult& result) { results.push_back(result); }};
    }

    // Runs a request to its end and insists on exactly one result, delivered after get() has
    // returned. With no result, at() throws instead of reading past the end.
    HttpResult fetch(const std::string& url) {
        results.clear();
        http().get(url, collect());
        EXPECT_TRUE(results.empty()) << "no request calls back at once";
        drive->waitTicks(2);
        EXPECT_EQ(results.size(), 1U) << url;
        return results.at(0);
    }

    void answer(const ServerAnswer& always) {
        server.answerWith([=](const ServerRequest&) { return always; });
    }

    std::vector<HttpResult> results;
    TestServer server{[](const ServerRequest& request) {
        return ServerAnswer{200, request.target};
    }};
};

TEST_F(Fetching, QueriesAndFormsArriveIntactAndAnswersComeInOrder) {
    // The fields hold the characters that separate or escape form data, besides a space and a
    // letter outside ASCII; any gap in the encoding would split or alter them.
    const Fields fields{{"a b", "1&2=3+4%"}, {"name", "Zoë,#"}};
    http().get(server.url() + "get?" + encodeFields(fields), collect());
    http().postForm(server.url() + "post", fields, collect());
    drive->waitTicks(1);
    ASSERT_EQ(results.size(), 2U);
    EXPECT_EQ(results[1].body, "/post");
    // The query of the first request and the body of the second must both decode to the original
    // fields.
    for (const ServerRequest& request : server.requests()) {
        EXPECT_EQ(Fields(request.values.begin(), request.values.end()), fields) << request.method;
    }
}

TEST_F(Fetching, OnlyAWholeAnswerOfBoundedSizeWithAGoodStatusSucceeds) {
    // Exactly the limit succeeds and one byte more fails, for a picture as for plain text.
    const std::string largest(Http::kLargestAnswer, 'x');
    const std::pair<ServerAnswer, bool> cases[] = {
        {{200, ""}, true},
        {{404, "no"}, false},
        {{500, "no"}, false},
        {{304, ""}, false},
        {{200, largest, "image/png"}, true},
        {{200, largest + "x", "image/png"}, false},
        {{200, largest + "x", "text/plain"}, false},
    };
    for (const auto& [given, ok] : cases) {
        answer(given);
        const HttpResult result = fetch(server.url());
        EXPECT_EQ(result.ok, ok) << given.status << " " << given.contentType << " " << result.error;
        // A failed result carries no body, not even the part that had arrived.
        EXPECT_EQ(result.body.size(), ok ? given.body.size() : 0);
    }
}

TEST_F(Fetching, OtherSchemesAClosedPortAndNoNetworkFail) {
    // The temporary server is destroyed at the end of this statement, so the copied address names
    // a port on which it no longer listens.
    const std::string closed = TestServer().url();
    for (const std::string& url : std::vector<std::string>{
             "file:///etc/passwd", "/etc/passwd", "data:text/plain,hi", "", "http://", closed}) {
        EXPECT_FALSE(fetch(url).ok) << url;
    }
    drive->setNetwork(false);
    EXPECT_FALSE(fetch(server.url()).ok);
    drive->setNetwork(true);
    // The same address works again, so the failure above was due to the network switch and not to
    // the server.
    EXPECT_TRUE(fetch(server.url()).ok);
}

TEST_F(Fetching, ASilentServerTimesOutAndACancelledRequestNeverCallsBack) {
    server.answerWith([](const ServerRequest&) { return std::nullopt; });
    // No answer will come, so the long patience of the fixture would be spent waiting in real
    // time.
    drive->patience = std::chrono::milliseconds(20);
    http().get(server.url(), collect());
    const RequestId cancelled = http().get(server.url(), collect());
    // Stops 100 ms before the limit to show that nothing has ended yet. The next wait of 200 ms
    // crosses it, and the single result belongs to the request that was not cancelled.
    drive->wait(Http::kTimeoutMs - 100);
    http().cancel(cancelled);
    EXPECT_TRUE(results.empty());
    drive->wait(200);
    ASSERT_EQ(results.size(), 1U);
    EXPECT_FALSE(results[0].ok);
}

TEST_F(Fetching, ACallbackMayCancelARequestThatHasAlreadyEnded) {
    // Declared before the first request because its callback refers to this variable, which is
    // filled in before any tick can run the callback.
    RequestId second = 0;
    http().get(server.url(), {this, [&] { http().cancel(second); }});
    second = http().get(server.url(), collect());
    drive->waitTicks(2);
    // The server has answered both requests, so the second was cancelled between its end and its
    // callback, which must then stay silent.
    EXPECT_EQ(server.requests().size(), 2U);
    EXPECT_TRUE(results.empty());
}

TEST_F(Fetching, APictureIsDecodedOrIsNone) {
    std::vector<int> widths;
    const std::string png = Image(7, 5, 0).encodePng();
    for (const ServerAnswer& given : {ServerAnswer{200, png}, {404, png}, {200, "<html>"}}) {
        answer(given);
        http().getImage(server.url(), {this, [&](const std::optional<Image>& image) {
                                           // A width of -1 stands for no picture. The 404 carries
                                           // valid image data and still gives none.
                                           widths.push_back(image ? image->width() : -1);
                                       }});
        drive->waitTicks(1);
    }
    EXPECT_THAT(widths, testing::ElementsAre(7, -1, -1));
}

TEST_F(Fetching, RedirectsAreFollowedOnlyOnTheWebAndBrokenStreamsFail) {
    httplib::Server odd;
    const auto redirect = [&](const std::string& from, const std::string& to) {
        odd.Get(from, [to](const auto&, httplib::Response& out) { out.set_redirect(to); });
    };
    // The target is the echoing server, so the body "/moved" proves that the redirect was followed
    // to the other address.
    redirect("/web", server.url() + "moved");
    redirect("/file", "file:///etc/passwd");
    redirect("/loop", "/loop");
    odd.Get("/cut", [](const auto&, httplib::Response& out) {
        // Promises 100 bytes, writes four and then reports failure, so the connection ends with
        // the answer incomplete.
        out.set_content_provider(100, "image/png", [](auto, auto, httplib::DataSink& sink) {
            return !sink.write("half", 4);
        });
    });
    odd.Get("/endless", [](const auto&, httplib::Response& out) {
        // Sends 64 KiB at a time and does not mark an end. The client has to break off by itself,
        // upon which the write fails and the provider stops.
        out.set_chunked_content_provider("image/png", [](auto, httplib::DataSink& sink) {
            const std::string chunk(1 << 16, 'x');
            return sink.write(chunk.data(), chunk.size());
        });
    });
    // Created once the routes are in place, because it starts listening at once. Declared after
    // the server, it also stops it before the server is destroyed.
    const Serving serving(odd);
    EXPECT_EQ(fetch(serving.url() + "web").body, "/moved");
    for (const char* path : {"file", "loop", "cut", "endless"}) {
        EXPECT_FALSE(fetch(serving.url() + path).ok) << path;
    }
}

TEST_F(Fetching, ASelfSignedServerIsRefusedBeforeItSeesTheRequest) {
    // Atomic because the handler would run on a thread of the server while the test reads the
    // count.
    std::atomic<int> seen = 0;
    const auto impostor = selfSignedServer();
    impostor->Get("/", [&](const auto&, auto&) { ++seen; });
    const Serving serving(*impostor);
    EXPECT_THAT(fetch(serving.url("https")).error, HasSubstr("self-signed"));
    // The refusal has to come during the handshake, before the request is sent.
    EXPECT_EQ(seen, 0);
}

TEST_F(Fetching, AServerThatWouldCompressGivesItsWholeAnswerOrNone) {
    httplib::Server packing;
    for (const std::size_t size : {kBigAnswer, kTooBigAnswer}) {
        packing.Get("/" + std::to_string(size), [size](const auto&, httplib::Response& out) {
            // A run of one character packs into very little. The limit must therefore hold for the
            // unpacked size, or the larger answer would slip under it if it were sent compressed.
            out.set_content(std::string(size, 'x'), "text/plain");
        });
    }
    const Serving serving(packing);
    EXPECT_EQ(fetch(serving.url() + std::to_string(kBigAnswer)).body.size(), kBigAnswer);
    EXPECT_FALSE(fetch(serving.url() + std::to_string(kTooBigAnswer)).ok);
}

}  // namespace
}  // namespace qf
