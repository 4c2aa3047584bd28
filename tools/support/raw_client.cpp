/*
 * Speaks to a server through a bare blocking socket, with no HTTP logic of its own. The caller
 * sends bytes, may close the sending side with finish, and then reads the reply, which can be
 * collected only once.
 */
#include "raw_client.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qf {

RawClient::RawClient(const std::string& baseUrl) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    // A server that never answers fails the caller instead of hanging it.
    const timeval patience{60, 0};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port =
        htons(static_cast<std::uint16_t>(std::stoi(baseUrl.substr(baseUrl.rfind(':') + 1))));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // The destructor does not run when the constructor throws, so the socket is closed here.
        close(socket_);
        throw std::runtime_error("no server at " + baseUrl);
    }
}

RawClient::~RawClient() {
    close(socket_);
}

RawClient& RawClient::send(std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a connection closed by the server into an error result instead of a
        // SIGPIPE that would end the process.
        const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) break;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return *this;
}

RawClient& RawClient::finish() {
    shutdown(socket_, SHUT_WR);
    return *this;
}

std::string RawClient::answer() {
    std::string received;
    char chunk[4096];
    ssize_t count = 0;
    // The end of the stream, an error and the receive timeout all end the loop, and what had
    // arrived by then is returned.
    while ((count = recv(socket_, chunk, sizeof chunk, 0)) > 0) {
        received.append(chunk, static_cast<std::size_t>(count));
    }
    return received;
}

std::string RawClient::statusLine() {
    const std::string received = answer();
    return received.substr(0, received.find("\r\n"));
}

}  // namespace qf
