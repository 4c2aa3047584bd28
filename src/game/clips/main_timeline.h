#pragma once

namespace qf {

class MainClip;

/// Places every clip of every screen on the main clip's frames, back to front.
void layOutMainTimeline(MainClip& main);

}  // namespace qf
