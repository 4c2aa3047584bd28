#pragma once

#include <vector>

#include "runtime/text/text_field.h"

namespace qf {

/// Text fields in the order of their first writing, each with the record made then. It keeps no
/// field alive.
template <class Record>
class FieldRecords {
public:
    std::optional<Record> find(const TextField& field) const {
        for (const auto& [known, record] : entries_) {
            if (known.get() == &field) return record;
        }
        return std::nullopt;
    }

    void add(TextField& field, Record record) {
        // Screens come and go far more often than the language changes.
        std::erase_if(entries_, [](const auto& entry) { return !entry.first; });
        entries_.emplace_back(&field, std::move(record));
    }

    /// Visits the fields that still exist, the newest first.
    template <class Visit>
    void forEach(Visit visit) const {
        for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
            if (entry->first) visit(*entry->first, entry->second);
        }
    }

private:
    std::vector<std::pair<Weak<TextField>, Record>> entries_;
};

}  // namespace qf
