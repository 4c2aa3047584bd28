#include "sample_server/loopback_server.h"

#include <thread>

#include <httplib.h>

namespace qf {

struct LoopbackServer::Listener {
    httplib::Server server;
    std::thread thread;
};

LoopbackServer::LoopbackServer(Handler handler) : listener_(std::make_unique<Listener>()) {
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
        out.set_content(answer.body, answer.contentType);
    };
    server.Get(".*", serve).Post(".*", serve);
    // An idle connection would hold a thread, and hold up the exit.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(1);
    server.set_tcp_nodelay(true);

    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("the sample server found no free port");
    baseUrl_ = "http://127.0.0.1:" + std::to_string(port) + "/";
    listener_->thread = std::thread([&server] { server.listen_after_bind(); });
    // A server that is stopped before it runs would never end.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    listener_->server.stop();
    listener_->thread.join();
}

}  // namespace qf
