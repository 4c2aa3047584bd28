/*
 * Tracks whether the game is active, online or ended, and announces changes only. Activity
 * combines the host's focus with a pretended absence after a link is opened, and both pass through
 * announceActivity.
 */
#include "runtime/core/application.h"

#include <algorithm>
#include <array>
#include <utility>

#include "runtime/core/dispatch.h"
#include "runtime/text/unicode.h"
#include "runtime/time/scheduler.h"

namespace qf {
namespace {

constexpr std::array<std::string_view, 6> kLinkSchemes{"http://", "https://", "market://",
                                                       "amzn://", "itms://",  "itms-apps://"};

/// Long enough for a browser to take the focus, so that the game comes back only once.
constexpr double kAwayMs = 1000;

bool mayOpen(const std::string& url) {
    const std::string lower = toLowerCase(url);
    // Bytes are compared unsigned, since those of non-ASCII characters may be negative as plain
    // char and would look like control characters.
    return std::ranges::none_of(url, [](unsigned char c) { return c < ' '; }) &&
           std::ranges::any_of(kLinkSchemes,
                               [&](auto scheme) { return lower.starts_with(scheme); });
}

}  // namespace

Application::Application(SystemInfo info, LinkOpener opener)
    : system(std::move(info)), opener_(std::move(opener)) {}

void Application::exit() {
    // The flag is set before the event, so a listener that calls exit again does nothing.
    if (!std::exchange(exited_, true)) dispatchEvent(EXITING);
}

bool Application::openLink(const std::string& url) {
    const bool allowed = mayOpen(url);
    debugLog((allowed ? "[Runtime] opening " : "[Runtime] refused to open ") + url);
    if (!allowed) return false;
    if (opener_) opener_(url);
    setTimeout(0, {this, [this] { setAway(true); }});
    setTimeout(kAwayMs, {this, [this] { setAway(false); }});
    return true;
}

void Application::launched() {
    // The game starts out active, so no change would be noticed and the event is sent directly.
    if (active_) dispatchEvent(ACTIVATE);
}

void Application::setFocused(bool focused) {
    focused_ = focused;
    // Real focus ends the pretended absence early. If it returns after 600 ms, the game activates
    // then, and the timer at 1000 ms changes nothing.
    if (focused) away_ = false;
    announceActivity();
}

void Application::setOnline(bool online) {
    if (std::exchange(online_, online) != online) dispatchEvent(NETWORK_CHANGE);
}

void Application::pressKey(Key key) {
    KeyEvent event(key);
    dispatchEvent(event);
    if (key == Key::Back && !event.isDefaultPrevented()) exit();
}

void Application::setAway(bool away) {
    away_ = away;
    announceActivity();
}

void Application::announceActivity() {
    const bool active = focused_ && !away_;
    if (std::exchange(active_, active) != active) dispatchEvent(active ? ACTIVATE : DEACTIVATE);
}

}  // namespace qf
