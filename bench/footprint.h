#pragma once

namespace qf {

/// Prints the launch time, the cost of a still screen and the resident memory at 1280 by 768: of
/// this process playing off screen, and on request of the real game making the same moves.
void reportFootprint(bool alsoInWindow);

}  // namespace qf
