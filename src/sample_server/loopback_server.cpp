#include "sample_server/loopback_server.h"

#include <thread>

#include <httplib.h>

namespace qf {
namespace {

/// The game sends a few requests at a time, and each is answered at once.
constexpr std::size_t kWorkers = 2;

}  // namespace

struct LoopbackServer::Listener {
    httplib::Server server;
    std::thread thread;
};

LoopbackServer::LoopbackServer(Handler handler, int preferredPort)
    : listener_(std::make_unique<Listener>()) {
    httplib::Server& server = listener_->server;
    const auto serve = [this, handler = std::move(handler)](const httplib::Request& in,
                                                            httplib::Response& out) {
        const ServerAnswer answer = handler({in.method,
                                             in.target,
                                             in.path,
                                             {in.params.begin(), in.params.end()},
                                             in.body,
                                             baseUrl_});
        out.status = answer.status;
        if (answer.body.empty()) return;
        // Plain content would be compressed, which on loopback only costs time.
        out.set_content_provider(
            answer.body.size(), answer.contentType,
            [body = answer.body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                return sink.write(body.data() + offset, length);
            });
    };
    server.Get(".*", serve).Post(".*", serve);
    // An idle connection would hold a thread, and hold up the exit.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(1);
    server.set_tcp_nodelay(true);
    // The library would start a thread for every core, each with memory of its own.
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // The library's own options would let two copies of the game listen on one port and get each
    // other's requests. This one only lets a new run take the port that the last has just left.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    const std::string host = "127.0.0.1";
    const bool gotPreferred = preferredPort != 0 && server.bind_to_port(host, preferredPort);
    const int port = gotPreferred ? preferredPort : server.bind_to_any_port(host);
    if (port < 0) throw std::runtime_error("the sample server found no free port");
    baseUrl_ = "http://" + host + ":" + std::to_string(port) + "/";
    listener_->thread = std::thread([&server] { server.listen_after_bind(); });
    // A server that is stopped before it runs would never end.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    listener_->server.stop();
    listener_->thread.join();
}

}  // namespace qf
