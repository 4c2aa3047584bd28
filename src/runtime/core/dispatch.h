#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

/// Runs a script or handler. A failure ends it, is logged and counted, and the game goes on.
/// Gives false after a failure.
bool guarded(const std::function<void()>& work);

/// Keeps an object alive until the outermost dispatch has ended.
void retire(std::shared_ptr<const void> object);

/// Writes a line to the debug output, which is off unless the game runs with --verbose.
void debugLog(std::string_view line);

/// The failures that `guarded` has dropped so far; a long run keeps only the first thousand.
const std::vector<std::string>& droppedFailures();

/// Marks a dispatch: nothing that is retired meanwhile dies before the outermost one ends.
class DispatchScope {
public:
    DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
    ~DispatchScope();
};

/// What the functions above remember during one run.
struct DispatchState {
    std::function<void(std::string_view)> log;
    int depth = 0;
    std::vector<std::shared_ptr<const void>> retired;
    std::vector<std::string> dropped;
};

DispatchState& dispatchState();

}  // namespace qf
