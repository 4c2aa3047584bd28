#pragma once

#include <array>

#include "game/wardrobe.h"

namespace qf {

class FigureClip;

/// Entries 1 to 16 of a character record, as the frames that the clips show: a part that is off is
/// its clip's last frame, not 0.
using SlotPartRecord = std::array<int, 16>;

/// Rotation, scaleX, scaleY, x and y of each of the ten parts that the pads can move.
using SlotTransformRecord = std::array<double, 50>;

SlotPartRecord captureParts(const FigureClip& figure, int backdropFrame);
SlotTransformRecord captureTransforms(const FigureClip& figure);

CharacterRecord toCharacterRecord(const SlotPartRecord& parts);

/// Applies a transform record. It has to come after the parts, since each frame of a part clip
/// brings a new inner clip.
void displayPerson13(const SlotTransformRecord& record, FigureClip& figure);

}  // namespace qf
