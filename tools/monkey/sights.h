#pragma once

#include <iosfwd>
#include <map>

#include "runtime/display/display_object.h"

namespace qf {

/// Counts the screens and dialogs that presses fall on.
class Sights {
public:
    void notePress(Point point);
    /// One line for each, also for those never reached.
    void report(std::ostream& out) const;

private:
    std::map<std::string_view, int> presses_;
};

}  // namespace qf
