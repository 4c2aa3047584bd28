/*
 * Keeps one netlink socket open for notices and opens a second, short-lived one for each listing
 * of the routes. A notice serves only as a wake-up: its contents are dropped and the whole table
 * is read again. The callback runs when the new answer differs from the one held, and a listing
 * that fails leaves that answer standing.
 */
#include "app/route_watch.h"

#include <array>
#include <optional>
#include <vector>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace qf {
namespace {

/// Large enough for any one message of the kernel's, which never splits one across reads.
constexpr std::size_t kReadSize = 1 << 15;

// Gives -1 on failure; otherwise the caller owns the descriptor and must close it. With `groups` 0
// the socket hears no notices, which suits a single request.
int openRouting(unsigned groups, int flags) {
    const int socket = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | flags, NETLINK_ROUTE);
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = groups;
    if (socket >= 0 && bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address)) {
        close(socket);
        return -1;
    }
    return socket;
}

/// Calls `each` with every whole message of the listing, and gives whether the listing ended.
template <typename Each>
bool walk(std::span<const unsigned char> listing, Each each) {
    auto left = static_cast<unsigned>(listing.size());
    for (auto* message = reinterpret_cast<const nlmsghdr*>(listing.data()); NLMSG_OK(message, left);
         message = NLMSG_NEXT(message, left)) {
        if (message->nlmsg_type == NLMSG_DONE || message->nlmsg_type == NLMSG_ERROR) return true;
        each(*message);
    }
    return false;
}

/// The kernel's whole table of routes, or none when it would not give it.
std::optional<std::vector<unsigned char>> listRoutes() {
    const int socket = openRouting(0, 0);
    if (socket < 0) return std::nullopt;
    // Each read waits one second at most, so a silent kernel gives no listing instead of blocking
    // the caller.
    const timeval patience{1, 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    struct {
        nlmsghdr header;
        rtmsg route;
    } request{};
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = RTM_GETROUTE;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.route.rtm_family = AF_UNSPEC;

    std::optional<std::vector<unsigned char>> listing;
    if (send(socket, &request, sizeof request, 0) == sizeof request) {
        std::vector<unsigned char> got;
        std::array<unsigned char, kReadSize> part{};
        for (ssize_t length = 0; (length = recv(socket, part.data(), part.size(), 0)) > 0;) {
            got.insert(got.end(), part.begin(), part.begin() + length);
            // A listing may span several reads, and only its end mark makes it whole. If reading
            // stops before that, `listing` stays empty, so half a table is never taken for one
            // without a default route.
            if (walk({part.data(), static_cast<std::size_t>(length)}, [](const nlmsghdr&) {})) {
                listing = std::move(got);
                break;
            }
        }
    }
    close(socket);
    return listing;
}

/// None when the kernel would not tell.
std::optional<bool> readReachable() {
    const std::optional<std::vector<unsigned char>> routes = listRoutes();
    if (!routes) return std::nullopt;
    return holdsDefaultRoute(*routes);
}

}  // namespace

bool holdsDefaultRoute(std::span<const unsigned char> listing) {
    bool found = false;
    walk(listing, [&](const nlmsghdr& message) {
        // The length is checked before the cast below, which reads a whole rtmsg from the message.
        if (message.nlmsg_type != RTM_NEWROUTE || message.nlmsg_len < NLMSG_LENGTH(sizeof(rtmsg))) {
            return;
        }
        const auto& route = *static_cast<const rtmsg*>(NLMSG_DATA(&message));
        found = found || (route.rtm_dst_len == 0 && route.rtm_table == RT_TABLE_MAIN &&
                          route.rtm_type == RTN_UNICAST && !(route.rtm_flags & RTNH_F_LINKDOWN));
    });
    return found;
}

RouteWatch::RouteWatch(Changed changed)
    : changed_(std::move(changed)),
      notices_(openRouting(RTMGRP_LINK | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE, SOCK_NONBLOCK)) {
    if (notices_ >= 0) {
        notifier_ = std::make_unique<QSocketNotifier>(notices_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
            // A burst of notices, or one lost to a full buffer, asks the same question again.
            std::array<unsigned char, kReadSize> notice{};
            while (recv(notices_, notice.data(), notice.size(), MSG_DONTWAIT) > 0) {
            }
            reread();
        });
    }
    // The notices socket is already bound here, so a change during this first listing still wakes
    // the notifier afterwards.
    reachable_ = readReachable().value_or(true);
    changed_(reachable_);
}

RouteWatch::~RouteWatch() {
    // The notifier goes first, because it must not watch a descriptor that is closed or already
    // reused.
    notifier_.reset();
    if (notices_ >= 0) close(notices_);
}

void RouteWatch::reread() {
    const std::optional<bool> reachable = readReachable();
    if (!reachable || *reachable == reachable_) return;
    reachable_ = *reachable;
    changed_(reachable_);
}

}  // namespace qf
