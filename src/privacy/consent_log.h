#pragma once

#include <string_view>

/// The blocks of log lines in which the boot sequence shows where the consent stands.
namespace qf {

void logRule();
/// Writes nothing without the application extension.
void logIabValues(std::string_view heading);
void logConsentValues();
void logConsentSummary(std::string_view heading, bool nonPersonalisedAds);

}  // namespace qf
