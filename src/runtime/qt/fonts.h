#pragma once

#include <QFont>

#include "runtime/text/text_field.h"

namespace qf {

/// The font of a format: its own family if it names one, then the game's, which between them cover
/// the scripts of all our languages. Knowing the text lets it try the right family first.
QFont fontOf(const TextFormat& format, QStringView text = {});

}  // namespace qf
