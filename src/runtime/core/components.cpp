/*
 * Keeps named components in the order they were provided. A replacement joins the end, so it
 * counts as the newest.
 */
#include "runtime/core/components.h"

#include <algorithm>

#include "runtime/core/dispatch.h"

namespace qf {

void Components::provide(std::string_view name, std::shared_ptr<Tracked> component) {
    remove(name);
    entries_.emplace_back(name, std::move(component));
}

void Components::remove(std::string_view name) {
    const auto found =
        std::ranges::find_if(entries_, [&](auto& entry) { return entry.first == name; });
    if (found == entries_.end()) return;
    // With a scope open, the component outlives the erase below, and its destructor finds the list
    // already without it.
    const DispatchScope scope;
    retire(std::move(found->second));
    entries_.erase(found);
}

Tracked* Components::find(std::string_view name) const {
    for (const auto& [entryName, component] : entries_) {
        if (entryName == name) return component.get();
    }
    return nullptr;
}

void Components::clear() {
    while (!entries_.empty()) {
        // Taken out before it dies, so its destructor may use the list.
        const auto dying = std::move(entries_.back().second);
        entries_.pop_back();
    }
}

}  // namespace qf
