#include "sample_server/consent_routes.h"

#include "runtime/io/files.h"

namespace qf {
namespace {

ServerAnswer serveAsset(std::string_view path, const std::string& mediaType) {
    const auto text = readAsset(path);
    if (!text) return {500, "The sample server lacks " + std::string(path)};
    return {200, *text, mediaType + "; charset=utf-8"};
}

}  // namespace

std::optional<ServerAnswer> answerConsentRoute(const ServerRequest& request) {
    if (request.path == "/privacy.mobile.html") {
        return serveAsset("sample/privacy.html", "text/html");
    }
    if (request.path != "/consent.php") return std::nullopt;
    // A report has the same address but names no application. Nothing of it is kept.
    if (!request.values.contains("application_id")) return ServerAnswer{200, "ok"};
    return serveAsset("sample/consent.txt", "text/plain");
}

}  // namespace qf
