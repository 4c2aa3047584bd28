/*
 * Records requests and answers them through a handler that tests may swap at any time. One mutex
 * guards the handler, the record and the closing flag, as requests are served while the test runs
 * on.
 */
#include "support/test_server.h"

#include <algorithm>

#include "runtime/core/strings.h"

namespace qf {

TestServer::TestServer(Handler handler)
    : handler_(std::move(handler)),
      server_([this](const ServerRequest& request) { return serve(request); }) {}

TestServer::~TestServer() {
    // Wakes the held requests before the members go; server_ is declared last and so is destroyed
    // first.
    const std::scoped_lock lock(mutex_);
    closed_ = true;
    closing_.notify_all();
}

void TestServer::answerWith(Handler handler) {
    const std::scoped_lock lock(mutex_);
    handler_ = std::move(handler);
}

std::vector<ServerRequest> TestServer::requests(std::string_view containing) const {
    const std::scoped_lock lock(mutex_);
    std::vector<ServerRequest> matching;
    std::ranges::copy_if(requests_, std::back_inserter(matching),
                         [&](const auto& request) { return contains(request.target, containing); });
    return matching;
}

ServerAnswer TestServer::serve(const ServerRequest& request) {
    std::unique_lock lock(mutex_);
    requests_.push_back(request);
    // The handler runs under the lock, so it must not call requests() or answerWith().
    if (auto answer = handler_(request)) return *answer;
    // Waiting releases the lock, so other requests are still served.
    closing_.wait(lock, [this] { return closed_; });
    return {503};
}

}  // namespace qf
