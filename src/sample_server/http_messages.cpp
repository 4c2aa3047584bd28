/*
 * Turns received bytes into requests and answers into bytes, without touching a socket. scanHead
 * looks at all that has arrived so far and gives a refusal status, a parsed head with its length
 * in bytes, or an empty result while the head is incomplete. Once the body is there too,
 * makeRequest decodes the path and gathers the values, and answerBytes writes the reply. The line
 * readers return an HTTP status, with 0 for success, and the first failure ends the scan.
 */
#include "sample_server/http_messages.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace qf {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";

constexpr std::pair<int, std::string_view> kReasons[] = {
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {204, "No Content"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {307, "Temporary Redirect"},
    {308, "Permanent Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {408, "Request Timeout"},
    {410, "Gone"},
    {413, "Content Too Large"},
    {414, "URI Too Long"},
    {429, "Too Many Requests"},
    {431, "Request Header Fields Too Large"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
};

std::string_view reason(int status) {
    // A plain search through the table; a status that is not listed, such as 418, gets "Unknown".
    const auto* found =
        std::ranges::find(kReasons, status, &std::pair<int, std::string_view>::first);
    return found == std::end(kReasons) ? "Unknown" : found->second;
}

HeadScan refused(int status) {
    return {std::nullopt, 0, status};
}

// The characters that HTTP allows in method and header names. Blanks, colons and control
// characters are not among them.
bool isTokenChar(char c) {
    constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           kMarks.find(c) != std::string_view::npos;
}

bool isToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, isTokenChar);
}

char lower(char c) {
    // Maps ASCII letters only, so comparing names does not depend on the locale.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Without this, a text of blanks only would reach the arithmetic below with no first
    // character.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// The request line: a method, a target on this server and the version. Returns 0 when it is sound.
int readRequestLine(std::string_view line, RequestHead& head) {
    const auto first = line.find(' ');
    // Only the first two blanks split the line. A third one ends up in the version, which then
    // matches nothing and gives 400.
    const auto second = line.find(' ', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) return 400;
    const std::string_view method = line.substr(0, first);
    const std::string_view target = line.substr(first + 1, second - first - 1);
    const std::string_view version = line.substr(second + 1);
    // Blanks, control characters and bytes beyond ASCII have to arrive percent-encoded.
    const bool visible = std::ranges::all_of(target, [](char c) { return c > ' ' && c < 127; });
    // The target has to be a path, so a full address or "*" is refused as well.
    if (!isToken(method) || !target.starts_with('/') || !visible) return 400;
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        // A well-formed but different version such as "HTTP/2.0" gives 505, while "HTTP/2" is too
        // short and gives 400.
        return version.starts_with("HTTP/") && version.size() == 8 ? 505 : 400;
    }
    if (method != "GET" && method != "POST") return 501;
    head.method = method;
    head.target = target;
    return 0;
}

/// One header line. Returns 0 when it is sound.
int readHeader(std::string_view line, RequestHead& head, bool& sawLength) {
    const auto colon = line.find(':');
    // A name has to be a token, which also refuses a blank before the colon and a continuation
    // line that begins with a blank.
    if (colon == std::string_view::npos || !isToken(line.substr(0, colon))) return 400;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = trimmed(line.substr(colon + 1));
    const auto control = [](unsigned char c) { return (c < ' ' && c != '\t') || c == 127; };
    // Lines are split at "\r\n" only, so a lone "\r" or "\n" can still be inside a value and is
    // caught here.
    if (std::ranges::any_of(value, control)) return 400;

    // The length of a body is taken from Content-Length alone, so a body in chunks could not be
    // measured.
    if (sameName(name, "Transfer-Encoding")) return 501;
    if (sameName(name, "Content-Type")) head.contentType = value;
    if (!sameName(name, "Content-Length")) return 0;
    std::size_t length = 0;
    // Checked first because the parser stops quietly at the first other character and would read
    // "12x" as 12.
    const bool digits = std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
    if (value.empty() || !digits) return 400;
    // Only a number too large for the type fails here.
    const auto parsed = std::from_chars(value.data(), value.data() + value.size(), length);
    if (parsed.ec != std::errc{} || length > kLargestBody) return 413;
    // A repeated length is accepted when it is the same. Two different ones would leave the end of
    // the body open.
    if (sawLength && length != head.contentLength) return 400;
    sawLength = true;
    head.contentLength = length;
    return 0;
}

// A "%" without two hex digits after it stays as it is: "%41%zz" becomes "A%zz". "+" turns into a
// blank only in queries and forms, not in a path.
std::string percentDecoded(std::string_view text, bool plusIsSpace) {
    const auto hex = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 &&
            hex(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            decoded += plusIsSpace && text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

/// Adds the pairs of a query or a form, keeping the first of a repeated name.
void addValues(std::string_view pairs, std::map<std::string, std::string>& values) {
    while (!pairs.empty()) {
        const auto end = std::min(pairs.find('&'), pairs.size());
        const std::string_view pair = pairs.substr(0, end);
        // The "&" goes too, unless this was the last pair and there is none to remove.
        pairs.remove_prefix(std::min(end + 1, pairs.size()));
        if (pair.empty()) continue;
        // Splitting comes before decoding, so an encoded "&" or "=" stays part of its name or
        // value. A name without "=" gets an empty value: "a=1&&a=2&b" gives a as "1" and b as "".
        const auto equals = std::min(pair.find('='), pair.size());
        values.emplace(percentDecoded(pair.substr(0, equals), true),
                       percentDecoded(pair.substr(std::min(equals + 1, pair.size())), true));
    }
}

// Parameters after ";" do not matter, so a form with a charset still counts.
bool isForm(std::string_view contentType) {
    return sameName(trimmed(contentType.substr(0, contentType.find(';'))),
                    "application/x-www-form-urlencoded");
}

}  // namespace

HeadScan scanHead(std::string_view received) {
    const auto lineEnd = std::min(received.find(kLineEnd), received.size());
    // While no line end has arrived, everything received counts as the request line. An endless
    // line is thus refused early instead of being collected.
    if (lineEnd > kLongestRequestLine) return refused(414);
    const auto end = received.find(kHeadEnd);
    if (end == std::string_view::npos) {
        return received.size() > kLongestHead ? refused(431) : HeadScan{};
    }
    if (end + kHeadEnd.size() > kLongestHead) return refused(431);

    // Keeps the line end of the last header, so next() finds one for each line. For "GET /
    // HTTP/1.1", "Host: x" and the empty line, the head ends at 23, this view has 25 bytes and the
    // whole head 27.
    std::string_view lines = received.substr(0, end + kLineEnd.size());
    const auto next = [&lines] {
        const auto lineEnd = lines.find(kLineEnd);
        const std::string_view line = lines.substr(0, lineEnd);
        lines.remove_prefix(lineEnd + kLineEnd.size());
        return line;
    };
    RequestHead head;
    if (const int status = readRequestLine(next(), head)) return refused(status);
    bool sawLength = false;
    while (!lines.empty()) {
        if (const int status = readHeader(next(), head, sawLength)) return refused(status);
    }
    // The length includes the empty line, so the body begins at that offset.
    return {std::move(head), end + kHeadEnd.size(), 0};
}

ServerRequest makeRequest(const RequestHead& head, std::string body, const std::string& baseUrl) {
    ServerRequest request{head.method, head.target, {}, {}, std::move(body), baseUrl};
    const std::string_view target = head.target;
    // The query is cut off before decoding, so "%3F" stays in the path as a question mark:
    // "/a%20b?x=1" gives the path "/a b" and x as "1".
    const auto mark = std::min(target.find('?'), target.size());
    request.path = percentDecoded(target.substr(0, mark), false);
    if (mark < target.size()) addValues(target.substr(mark + 1), request.values);
    // The query was added first, so its value wins when the form repeats a name.
    if (head.method == "POST" && isForm(head.contentType)) addValues(request.body, request.values);
    return request;
}

std::string answerBytes(const ServerAnswer& answer) {
    // A status line needs three digits.
    const int status = answer.status >= 100 && answer.status <= 599 ? answer.status : 500;
    std::string bytes = "HTTP/1.1 " + std::to_string(status) + " ";
    bytes += reason(status);
    bytes += "\r\nContent-Type: " + answer.contentType;
    // Counts bytes, not characters, and has to match the body exactly, as the reader relies on it
    // to find the end.
    bytes += "\r\nContent-Length: " + std::to_string(answer.body.size());
    bytes += "\r\nConnection: close\r\n\r\n";
    bytes += answer.body;
    return bytes;
}

// The body repeats the reason in plain words, for a request that was turned down before it could
// be answered.
ServerAnswer refusal(int status) {
    return {status, std::string(reason(status)) + "\n"};
}

}  // namespace qf
