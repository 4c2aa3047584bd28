#include "privacy/privacy_text.h"

#include <array>

#include "runtime/core/dispatch.h"
#include "runtime/io/files.h"
#include "runtime/text/unicode.h"
#include "runtime/time/scheduler.h"

namespace qf {
namespace {

constexpr std::string_view DIRECTORY = "privacyPolicyTarnwold";

/// Each pass of the clean-up replaces the first occurrence of each of these.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kReplacements{
    {{"  ", ""}, {"\t", ""}, {"<br /><br />", "<br />"}, {"<br />", ""}}};
constexpr int kPasses = 500;

File cacheFile() {
    return files().resolve(Place::ApplicationStorage,
                           std::string(DIRECTORY) + "/privacypolicy.ptx");
}

bool isLongEnough(std::string_view text) {
    return utf16Length(text) >= PrivacyText::MIN_TEXT_LEN;
}

}  // namespace

std::string cleanPrivacyPage(std::string page) {
    for (int pass = 0; pass < kPasses; ++pass) {
        const std::size_t sizeBefore = page.size();
        for (const auto& [from, to] : kReplacements) {
            const std::size_t at = page.find(from);
            if (at != std::string::npos) page.replace(at, from.size(), to);
        }
        if (page.size() == sizeBefore) break;
    }
    if (const std::size_t start = page.find("<body>"); start != std::string::npos) {
        page.erase(0, start);
    }
    constexpr std::string_view kEnd = "</body>";
    if (const std::size_t end = page.find(kEnd); end != std::string::npos) {
        page.erase(end + kEnd.size());
    }
    return page;
}

PrivacyText::PrivacyText(McPolicy& screen, std::string url)
    : screen_(screen), url_(std::move(url)) {
    if (const auto cached = cacheFile().readText(); cached && isLongEnough(*cached)) {
        screen_.setPage(*cached);
    } else {
        screen_.setMessage(TXT_PLEASE_CONNECT);
        addTick({this, &PrivacyText::countToRetry});
    }
    request();
}

void PrivacyText::takeAnswer(const HttpResult& result) {
    if (!result.ok) {
        debugLog("[errorPrivacyLoad]:" + result.error);
        return;
    }
    removeTick({this, &PrivacyText::countToRetry});
    if (!isLongEnough(result.body)) return;
    const std::string html = cleanPrivacyPage(result.body);
    screen_.setPage(html);
    // A text too long for the file's form is not cached, and the old file stays whole.
    cacheFile().writeText(html);
}

void PrivacyText::request() {
    http().get(url_, {this, &PrivacyText::takeAnswer});
}

void PrivacyText::countToRetry() {
    if (--callDelay_ > 0) return;
    callDelay_ = CALL_TRY_EVERY_SEC;
    if (++callCount_ == CALL_TRY_MAX) removeTick({this, &PrivacyText::countToRetry});
    request();
}

}  // namespace qf
