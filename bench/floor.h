#pragma once

#include <QSize>

namespace qf {

/// The yardstick for this machine, in milliseconds: the median time that one thread takes to copy a
/// full frame and blend 40 cached sprites of 200 by 200 pixels over it.
double measureFloor(QSize screen);

}  // namespace qf
