#pragma once

#include <QFont>

#include "runtime/text/text_field.h"

namespace qf {

/// The font of a format: its own family if it names one, then the game's, which between them cover
/// the scripts of all our languages.
QFont fontOf(const TextFormat& format);

}  // namespace qf
