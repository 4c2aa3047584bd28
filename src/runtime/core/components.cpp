#include "runtime/core/components.h"

namespace qf {

void Components::provide(std::string_view name, std::shared_ptr<Tracked> component) {
    remove(name);
    entries_.emplace_back(name, std::move(component));
}

void Components::remove(std::string_view name) {
    std::erase_if(entries_, [&](const auto& entry) { return entry.first == name; });
}

Tracked* Components::find(std::string_view name) const {
    for (const auto& [entryName, component] : entries_) {
        if (entryName == name) return component.get();
    }
    return nullptr;
}

void Components::clear() {
    while (!entries_.empty()) {
        const auto dying = std::move(entries_.back().second);
        entries_.pop_back();
    }
}

}  // namespace qf
