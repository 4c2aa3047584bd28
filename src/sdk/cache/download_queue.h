#pragma once

#include <limits>

#include "runtime/io/http.h"

namespace qf {

/// Downloads pictures, and tries again after ever longer gaps. All its times are frame ticks.
class DownloadQueue : public Tracked {
public:
    struct Progress {
        int tries = 0;
        int untilNextTry = 0;
    };

    using Arrived = Bound<const Image&, Progress>;

    /// The gap after try n is n times `gap`.
    explicit DownloadQueue(int gap, int mostTries = std::numeric_limits<int>::max());

    /// Replaces any download of the same name. The first try comes on the next tick at the
    /// earliest.
    void add(const std::string& name, std::string url, int delay, Arrived arrived);
    void remove(const std::string& name);

    bool contains(const std::string& name) const;
    int size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        std::string name;
        std::string url;
        Arrived arrived;
        Progress progress;
        RequestId request = 0;
    };

    void ef();
    void startLoadPic(Entry& entry);

    int gap_;
    int mostTries_;
    std::vector<Entry> entries_;
};

}  // namespace qf
