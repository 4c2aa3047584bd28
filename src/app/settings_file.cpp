/*
 * Passes every assignment, from the default file, another file or the command line, through one
 * parser that trims it and checks its value. The defaults come first, because they fix which keys
 * exist and overrides only replace values. Lines take effect one by one, so a file that throws
 * halfway leaves its earlier lines applied.
 */
#include "app/settings_file.h"

#include <array>
#include <stdexcept>

#include <QRegularExpression>

#include "runtime/core/strings.h"
#include "runtime/io/files.h"

namespace qf {
namespace {

struct Rule {
    std::string_view key;
    const char* pattern;
    std::string_view expected;
};

// The outer group is optional, which lets an empty value pass. After the host, "/" and "/v1/" fit
// but "/v1" does not.
constexpr const char* kBaseUrl = R"((https?://[^/?#\s]+/([^?#\s]*/)?)?)";
constexpr std::string_view kBaseUrlText = R"(empty or an http(s) address ending in "/")";

constexpr std::array kRules{
    Rule{"consent_url", kBaseUrl, kBaseUrlText},
    Rule{"sdk_url", kBaseUrl, kBaseUrlText},
    Rule{"ads", "on|off", "on or off"},
    Rule{"game_key", "[0-9a-f]{32}", "32 lower-case hexadecimal digits"},
    Rule{"application_id", R"(\w+(\.\w+)*)", "a package identifier such as com.example.game"},
    Rule{"app_group_code", "[0-9]{8}", "eight digits"},
};

std::pair<std::string, std::string> parseAssignment(std::string_view text) {
    // Only the first sign splits, so a value may hold more of them: `a=b=c` gives the key a and
    // the value b=c.
    const std::size_t sign = text.find('=');
    if (sign == std::string_view::npos) {
        throw std::runtime_error("expected KEY=VALUE, not \"" + std::string(text) + "\"");
    }
    const std::string key(trimmed(text.substr(0, sign)));
    const std::string value(trimmed(text.substr(sign + 1)));
    for (const Rule& rule : kRules) {
        // A key without a rule passes with any value; whether it exists is for overrideOne to
        // test.
        if (rule.key != key) continue;
        // Without the anchors, "on|off" would also accept "only", which merely contains "on".
        const QRegularExpression form(QRegularExpression::anchoredPattern(QString(rule.pattern)));
        if (!form.match(QString::fromStdString(value)).hasMatch()) {
            throw std::runtime_error("the setting " + key + " must be " +
                                     std::string(rule.expected));
        }
    }
    return {key, value};
}

std::vector<std::string> assignmentsIn(const std::filesystem::path& path) {
    const auto text = File(path).read();
    if (!text) throw std::runtime_error("cannot read the settings file " + path.string());
    std::vector<std::string> lines = split(*text, '\n');
    // Only a line that starts with # is a comment; after a value, # belongs to the value.
    std::erase_if(lines, [](const std::string& line) {
        return trimmed(line).empty() || trimmed(line).starts_with('#');
    });
    return lines;
}

}  // namespace

Settings defaultSettings() {
    Settings settings;
    for (const std::string& line : assignmentsIn(assetsDir() / "settings.conf")) {
        settings.insert(parseAssignment(line));
    }
    return settings;
}

void overrideFromFile(Settings& settings, const std::filesystem::path& path) {
    for (const std::string& line : assignmentsIn(path)) overrideOne(settings, line);
}

void overrideOne(Settings& settings, std::string_view assignment) {
    auto [key, value] = parseAssignment(assignment);
    if (!settings.contains(key)) throw std::runtime_error("there is no setting \"" + key + "\"");
    settings[key] = std::move(value);
}

}  // namespace qf
