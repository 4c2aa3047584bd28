#include "sample_server/loopback_server.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "sample_server/http_messages.h"

namespace qf {
namespace {

using Clock = std::chrono::steady_clock;

/// The game sends a few requests at a time, and each is answered at once. One more thread than
/// that lets a client that stalls hold only its own.
constexpr int kWorkers = 3;
/// How long a client has to send its whole request, and to take the answer.
constexpr auto kPatience = std::chrono::seconds(5);
/// How long a refused client may go on sending before its connection is cut, so that the refusal
/// is not lost to a reset.
constexpr auto kDrainTime = std::chrono::seconds(1);

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

enum class Wait { kReady, kTimedOut, kClosing };

/// Waits until the socket is ready for the events, the deadline passes or the server closes.
Wait await(int socket, short events, int closing, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return Wait::kTimedOut;
        pollfd watched[] = {{socket, events, 0}, {closing, POLLIN, 0}};
        const int ready = poll(watched, 2, static_cast<int>(std::min<long>(left.count(), INT_MAX)));
        if (ready < 0 && errno != EINTR) return Wait::kClosing;
        if (watched[1].revents != 0) return Wait::kClosing;
        if (watched[0].revents != 0) return Wait::kReady;
    }
}

Descriptor listenOn(int port) {
    if (port < 0 || port > 65535) return Descriptor();
    Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // Other options would let two copies of the game listen on one port and get each other's
    // requests. This one only lets a new run take the port that the last has just left.
    const int on = 1;
    setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const auto* generic = reinterpret_cast<const sockaddr*>(&address);
    if (!socket || bind(socket.get(), generic, sizeof address) != 0 ||
        listen(socket.get(), SOMAXCONN) != 0) {
        return Descriptor();
    }
    return socket;
}

int portOf(const Descriptor& socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

}  // namespace

struct LoopbackServer::Listener {
    Handler handler;
    Descriptor socket;
    /// Closing the write end wakes every thread that waits.
    Descriptor closingRead, closingWrite;
    std::vector<std::jthread> workers;

    void work(const std::string& baseUrl) const;
    void serve(int connection, const std::string& baseUrl) const;
    ServerAnswer answer(const ServerRequest& request) const;
    bool send(int connection, const std::string& bytes) const;
    void drain(int connection) const;
};

LoopbackServer::LoopbackServer(Handler handler, int preferredPort)
    : listener_(std::make_unique<Listener>()) {
    Listener& listener = *listener_;
    listener.handler = std::move(handler);
    if (preferredPort != 0) listener.socket = listenOn(preferredPort);
    if (!listener.socket) listener.socket = listenOn(0);
    if (!listener.socket) throw std::runtime_error("the sample server found no free port");
    baseUrl_ = "http://127.0.0.1:" + std::to_string(portOf(listener.socket)) + "/";

    int closing[2];
    if (pipe2(closing, O_CLOEXEC) != 0) throw std::runtime_error("the sample server has no pipe");
    listener.closingRead = Descriptor(closing[0]);
    listener.closingWrite = Descriptor(closing[1]);
    for (int i = 0; i < kWorkers; ++i) {
        listener.workers.emplace_back([&listener, this] { listener.work(baseUrl_); });
    }
}

LoopbackServer::~LoopbackServer() {
    listener_->closingWrite = Descriptor();
    listener_->workers.clear();
}

void LoopbackServer::Listener::work(const std::string& baseUrl) const {
    const auto forever = Clock::time_point::max();
    while (await(socket.get(), POLLIN, closingRead.get(), forever) == Wait::kReady) {
        // Another thread may have taken the connection first.
        const Descriptor connection(
            accept4(socket.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!connection) continue;
        const int on = 1;
        setsockopt(connection.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        serve(connection.get(), baseUrl);
    }
}

void LoopbackServer::Listener::serve(int connection, const std::string& baseUrl) const {
    const auto deadline = Clock::now() + kPatience;
    std::string received;
    HeadScan scan;
    const auto receive = [&] {
        const Wait wait = await(connection, POLLIN, closingRead.get(), deadline);
        if (wait == Wait::kTimedOut) send(connection, answerBytes(refusal(408)));
        if (wait != Wait::kReady) return false;
        char chunk[16 << 10];
        const ssize_t count = recv(connection, chunk, sizeof chunk, 0);
        if (count > 0) received.append(chunk, static_cast<std::size_t>(count));
        return count > 0 || (count < 0 && (errno == EAGAIN || errno == EINTR));
    };
    while (!(scan = scanHead(received)).done()) {
        if (!receive()) return;
    }
    if (!scan.head) {
        if (send(connection, answerBytes(refusal(scan.refusal)))) drain(connection);
        return;
    }
    while (received.size() - scan.bodyStart < scan.head->contentLength) {
        if (!receive()) return;
    }
    std::string body = received.substr(scan.bodyStart, scan.head->contentLength);
    send(connection, answerBytes(answer(makeRequest(*scan.head, std::move(body), baseUrl))));
}

ServerAnswer LoopbackServer::Listener::answer(const ServerRequest& request) const {
    try {
        return handler(request);
    } catch (...) {
        // A fault in one answer must not end the game.
        return refusal(500);
    }
}

bool LoopbackServer::Listener::send(int connection, const std::string& bytes) const {
    const auto deadline = Clock::now() + kPatience;
    std::string_view left = bytes;
    while (!left.empty()) {
        const ssize_t count = ::send(connection, left.data(), left.size(), MSG_NOSIGNAL);
        if (count > 0) {
            left.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EAGAIN && errno != EINTR) {
            return false;
        } else if (await(connection, POLLOUT, closingRead.get(), deadline) != Wait::kReady) {
            return false;
        }
    }
    return true;
}

void LoopbackServer::Listener::drain(int connection) const {
    shutdown(connection, SHUT_WR);
    const auto deadline = Clock::now() + kDrainTime;
    char chunk[16 << 10];
    while (await(connection, POLLIN, closingRead.get(), deadline) == Wait::kReady) {
        const ssize_t count = recv(connection, chunk, sizeof chunk, 0);
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR)) return;
    }
}

}  // namespace qf
