#pragma once

#include <optional>

#include "sample_server/loopback_server.h"

namespace qf {

/// Answers as the consent server: the popup script, the report and the privacy text. Gives none
/// for any other request.
std::optional<ServerAnswer> answerConsentRoute(const ServerRequest& request);

}  // namespace qf
