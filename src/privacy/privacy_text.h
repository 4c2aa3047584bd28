#pragma once

#include "privacy/policy_screen.h"
#include "runtime/io/http.h"

namespace qf {

/// A server's page without its indentation, its "<br />" breaks and all that lies outside its body.
std::string cleanPrivacyPage(std::string page);

/// Keeps the screen supplied with the privacy text: the cached one at once, then the server's.
class PrivacyText : public Tracked {
public:
    static constexpr std::string_view TXT_PLEASE_CONNECT =
        "Please connect to Internet to read our Privacy Rules";
    /// A text of fewer characters counts as no text.
    static constexpr std::size_t MIN_TEXT_LEN = 3000;
    /// Frame ticks between retries, despite the name.
    static constexpr int CALL_TRY_EVERY_SEC = 240;
    static constexpr int CALL_TRY_MAX = 5;

    PrivacyText(McPolicy& screen, std::string url);

    void takeAnswer(const HttpResult& result);

private:
    void request();
    void countToRetry();

    McPolicy& screen_;
    std::string url_;
    int callDelay_ = CALL_TRY_EVERY_SEC;
    int callCount_ = 0;
};

}  // namespace qf
