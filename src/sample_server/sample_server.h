#pragma once

#include "sample_server/loopback_server.h"

namespace qf {

/// Answers as the consent server and the cross-promotion server would, from assets/sample.
ServerAnswer answerAsSampleServer(const ServerRequest& request);

}  // namespace qf
