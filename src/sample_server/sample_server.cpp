#include "sample_server/sample_server.h"

namespace qf {

ServerAnswer answerAsSampleServer(const ServerRequest& request) {
    return {404, "There is no page " + request.path};
}

}  // namespace qf
