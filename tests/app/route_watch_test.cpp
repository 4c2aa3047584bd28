/*
 * Feeds hand-made route listings to holdsDefaultRoute and compares a live RouteWatch with the
 * kernel's own text tables. listingOf packs Route values into the netlink message layout, so the
 * parser can be tried on routes this machine lacks and on damaged input. The last test takes its
 * expected value from machineHasDefaultRoute, a second way to the same answer.
 */
#include "app/route_watch.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>

namespace qf {
namespace {

// The defaults describe a working default route: prefix 0, main table, unicast, no flags. So {} is
// a route that leads out, and a case names just the field that spoils it.
struct Route {
    unsigned char prefix = 0;
    unsigned char table = RT_TABLE_MAIN;
    unsigned char type = RTN_UNICAST;
    unsigned flags = 0;
};

/// A listing as the kernel gives it: a message for each route, then its end.
std::vector<unsigned char> listingOf(const std::vector<Route>& routes, bool ended = true) {
    std::vector<unsigned char> listing;
    const auto append = [&](unsigned short type, const rtmsg* route) {
        nlmsghdr header{};
        header.nlmsg_type = type;
        // The length counts header and payload but not the padding. With no route it is the header
        // alone, as for the end message.
        header.nlmsg_len = NLMSG_LENGTH(route ? sizeof *route : 0);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&header);
        listing.insert(listing.end(), bytes, bytes + sizeof header);
        if (route) {
            bytes = reinterpret_cast<const unsigned char*>(route);
            listing.insert(listing.end(), bytes, bytes + sizeof *route);
        }
        // Netlink messages start at aligned offsets, so the gap is filled with zeros before the
        // next one is appended.
        listing.resize(NLMSG_ALIGN(listing.size()));
    };
    for (const Route& each : routes) {
        rtmsg route{};
        route.rtm_family = AF_INET;
        route.rtm_dst_len = each.prefix;
        route.rtm_table = each.table;
        route.rtm_type = each.type;
        route.rtm_flags = each.flags;
        append(RTM_NEWROUTE, &route);
    }
    if (ended) append(NLMSG_DONE, nullptr);
    return listing;
}

TEST(Routes, OnlyAWorkingDefaultRouteOfTheMainTableLeadsOut) {
    // With a prefix of 24 it reaches one network only. Placed first in a case, it shows that the
    // search goes on past it.
    const Route local{.prefix = 24};
    const struct {
        const char* name;
        std::vector<Route> routes;
        bool out;
    } cases[] = {
        {"none", {}, false},
        {"only the local network", {local}, false},
        {"a default route", {local, {}}, true},
        {"a default route in another table", {{.table = RT_TABLE_LOCAL}}, false},
        {"a default route that refuses", {{.type = RTN_UNREACHABLE}}, false},
        {"a default route whose link is down", {{.flags = RTNH_F_LINKDOWN}}, false},
    };
    for (const auto& [name, routes, out] : cases) {
        EXPECT_EQ(holdsDefaultRoute(listingOf(routes)), out) << name;
    }
}

TEST(Routes, ABrokenListingIsReadOnlyAsFarAsItIsWhole) {
    // Without the end message, a whole default route still counts.
    std::vector<unsigned char> listing = listingOf({{.prefix = 24}, {}}, false);
    EXPECT_TRUE(holdsDefaultRoute(listing));
    // Two messages of 28 bytes make 56. With 55 left, the second claims more than there is and
    // must be ignored, and the first is no default route.
    listing.resize(listing.size() - 1);
    EXPECT_FALSE(holdsDefaultRoute(listing)) << "the cut message";
    EXPECT_FALSE(holdsDefaultRoute({}));

    // A message that claims to be longer than a route's header, but is no more than a header.
    std::vector<unsigned char> header = listingOf({{}}, false);
    // The bytes of a default route still follow, but the length now covers the 16 of the header
    // alone, so they must not be read as part of it.
    reinterpret_cast<nlmsghdr*>(header.data())->nlmsg_len = NLMSG_LENGTH(0);
    EXPECT_FALSE(holdsDefaultRoute(header));
}

/// What the kernel's text tables say of this machine's default routes.
bool machineHasDefaultRoute() {
    std::ifstream ipv4("/proc/net/route");
    std::string line;
    // The IPv4 table opens with a line of column names, which the IPv6 table lacks.
    std::getline(ipv4, line);
    while (std::getline(ipv4, line)) {
        std::istringstream fields(line);
        std::string device, destination, gateway, flags, count, use, metric, mask;
        fields >> device >> destination >> gateway >> flags >> count >> use >> metric >> mask;
        // Both have to be zero: a zero destination with another mask covers just a part of the
        // addresses.
        if (destination == "00000000" && mask == "00000000") return true;
    }
    std::ifstream ipv6("/proc/net/ipv6_route");
    constexpr unsigned long kRefusing = 0x0200;
    while (std::getline(ipv6, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, source, sourcePrefix, hop, metric, count, use, flags;
        fields >> destination >> prefix >> source >> sourcePrefix >> hop >> metric >> count >>
            use >> flags;
        // The flags are written in hexadecimal. A default route that refuses traffic is passed
        // over, since it does not lead out.
        if (prefix == "00" && !(std::stoul(flags, nullptr, 16) & kRefusing)) return true;
    }
    return false;
}

TEST(Routes, TheWatchTellsAtOnceWhatTheKernelSays) {
    // Declared before the watch, which refers to it, so that it outlives the watch.
    std::vector<bool> told;
    const RouteWatch watch([&](bool reachable) { told.push_back(reachable); });
    // Comparing the whole list also proves that the constructor reports once, before it returns.
    EXPECT_EQ(told, std::vector<bool>{machineHasDefaultRoute()});
}

}  // namespace
}  // namespace qf
