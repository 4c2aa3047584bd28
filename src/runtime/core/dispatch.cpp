/*
 * Contains failures of handlers and delays the death of retired objects through one shared depth
 * count, which every scope raises and lowers.
 */
#include "runtime/core/dispatch.h"

#include <exception>
#include <utility>

namespace qf {
namespace {

constexpr std::size_t kMostFailuresKept = 1000;

}  // namespace

bool guarded(const std::function<void()>& work) {
    // Opened outside the try, so retired objects also survive the handling of a failure.
    const DispatchScope scope;
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        debugLog(std::string("[Runtime] dropped a failure: ") + failure.what());
        auto& dropped = dispatchState().dropped;
        if (dropped.size() < kMostFailuresKept) dropped.emplace_back(failure.what());
        return false;
    }
}

void retire(std::shared_ptr<const void> object) {
    // Outside a dispatch nothing is kept, and the reference ends with this call.
    if (dispatchState().depth > 0) dispatchState().retired.push_back(std::move(object));
}

void debugLog(std::string_view line) {
    if (const auto& log = dispatchState().log) log(line);
}

const std::vector<std::string>& droppedFailures() {
    return dispatchState().dropped;
}

DispatchScope::DispatchScope() {
    ++dispatchState().depth;
}

DispatchScope::~DispatchScope() {
    DispatchState& state = dispatchState();
    // The list is emptied before its objects die, because their destructors may retire others.
    if (--state.depth == 0) std::exchange(state.retired, {});
}

}  // namespace qf
