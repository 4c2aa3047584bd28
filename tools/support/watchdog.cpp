#include "watchdog.h"

#include <csignal>
#include <cstdlib>
#include <string_view>
#include <tuple>

#include <unistd.h>

namespace qf {
namespace {

/// Generous, since the sanitizers and a busy machine slow everything down.
constexpr unsigned kHangSeconds = 60;

void reportHang(int) {
    constexpr std::string_view kMessage = "quillfen: the input hangs\n";
    std::ignore = write(STDERR_FILENO, kMessage.data(), kMessage.size());
    std::abort();
}

}  // namespace

Watchdog::Watchdog() {
    std::signal(SIGALRM, reportHang);
    alarm(kHangSeconds);
}

Watchdog::~Watchdog() {
    alarm(0);
}

}  // namespace qf
