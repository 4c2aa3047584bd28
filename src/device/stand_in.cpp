#include "device/stand_in.h"

#include "runtime/io/store.h"
#include "runtime/time/calendar.h"
#include "runtime/time/scheduler.h"

namespace qf {

void answerSoon(Conduct conduct, Callback success, Callback failure) {
    // Silent matches neither line, so neither callback is ever called.
    if (conduct == Conduct::Works) setTimeout(0, std::move(success));
    if (conduct == Conduct::Fails && failure) setTimeout(0, std::move(failure));
}

std::string lastingIdentifier(std::string_view key) {
    Store& identifiers = openStore("deviceIdentifiers");
    // A kept identifier is returned unchanged; making a new one each time would lose the device's
    // identity.
    if (auto kept = identifiers.text(key)) return *kept;
    std::string made = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : made) {
        // Relies on randomUnit staying below 1. A value of 0.7 gives index 11, the digit "b"; the
        // fixed 4 and 8 are left alone.
        if (digit == 'x') digit = "0123456789abcdef"[static_cast<int>(16 * randomUnit())];
    }
    identifiers.setText(key, made);
    return made;
}

}  // namespace qf
