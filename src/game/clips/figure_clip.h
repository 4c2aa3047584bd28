#pragma once

#include "game/wardrobe.h"
#include "runtime/display/movie_clip.h"

namespace qf {

/// "p" followed by the number: the name of a part clip, of a thumbnail and of a pad's button.
std::string partName(int number);

/// The girl or the boy, as one clip for each part with one frame for each item and an empty last
/// frame. Every frame has its own inner clip `p`, which holds the colour layer `c1` where the part
/// is recolourable. The lens, and the girl's ear, sit one level down in a holder that follows the
/// eyes and the face. A new figure wears nothing.
class FigureClip : public Sprite {
public:
    /// `earFrame` gives the girl's ear item tapped last, which each frame of her ear holder shows.
    explicit FigureClip(
        Figure figure, std::function<int()> earFrame = [] { return 1; });

    const Wardrobe& wardrobe() const { return wardrobe_; }
    MovieClip& part(int category) const { return child<MovieClip>(partName(category)); }

    /// Sends every part to the record's item. A part that changes loses its tint and its nudges.
    void show(const CharacterRecord& record);
    /// The item that a category shows; one past the last when it is off.
    int shownItem(int category) const;

    /// Sets the colour transform of a recolourable part and of the layers that go with it.
    void tint(int category, const ColorTransform& transform);
    /// Undoes what the girl's hair pad has done.
    void sendHairHome();

private:
    bool hasHolder(int category) const;

    const Wardrobe& wardrobe_;
};

/// The backdrops, one on each frame, with the top left corner at the origin.
class BackdropClip : public MovieClip {
public:
    BackdropClip();
};

}  // namespace qf
