#pragma once

#include <functional>
#include <string>

#include "runtime/core/events.h"

namespace qf {

/// What the game may know of the device it runs on.
struct SystemInfo {
    /// Begins with the three-letter platform code: "LNX", "AND" or "IOS".
    std::string runtimeVersion = "LNX 1,0";
    std::string manufacturer = "Quillfen Linux";
    /// Two letters, perhaps followed by a region.
    std::string language = "en";
    int screenWidth = 1280;
    int screenHeight = 768;
};

enum class Key { Back, Menu, Search, Other };

class KeyEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";

    explicit KeyEvent(Key pressed) : Event(KEY_DOWN), key(pressed) {}

    Key key;
};

/// The installed application's identity. Code that must also work without one looks it up.
class ApplicationDescriptor : public Tracked {
public:
    static constexpr std::string_view kComponentName = "NativeApplication";

    std::string id;
    std::string version;
};

/// The application's life: it announces the events below and every `KeyEvent`.
class Application : public EventDispatcher {
public:
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view EXITING = "exiting";
    static constexpr std::string_view NETWORK_CHANGE = "networkChange";

    using LinkOpener = std::function<void(const std::string& url)>;

    Application(SystemInfo info, LinkOpener opener);

    bool isActive() const { return active_; }
    bool isOnline() const { return online_; }
    bool hasExited() const { return exited_; }

    /// Announces EXITING; the host then ends the run.
    void exit();

    /// Hands a web or store address to the system and gives true; any other address is refused.
    /// As on a phone, the game is deactivated right afterwards and activated again later.
    bool openLink(const std::string& url);

    // What the host reports.
    /// The game's first frame has run. As on a phone, the launch is its first activation.
    void launched();
    void setFocused(bool focused);
    void setOnline(bool online);
    /// Back leaves the application unless a listener prevents it.
    void pressKey(Key key);

    SystemInfo system;

private:
    void setAway(bool away);
    void announceActivity();

    LinkOpener opener_;
    bool focused_ = true;
    bool away_ = false;
    bool active_ = true;
    bool online_ = true;
    bool exited_ = false;
};

Application& application();

}  // namespace qf
