#pragma once

namespace qf {

/// Aborts the program if it lives for longer than any sound piece of work can take.
class Watchdog {
public:
    Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog();
};

}  // namespace qf
