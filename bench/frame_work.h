#pragma once

namespace qf {

/// Plays through the real screens at 1920 by 1080 and prints what each kind of frame costs.
void reportFrameWork();

}  // namespace qf
