#pragma once

#include "game/wardrobe.h"
#include "runtime/display/sprite.h"

namespace qf {

class MainClip;
class Thumbnail;

/// Makes the thumbnails of a picker page pickable and puts a tapped item on the figure.
class Picking : public Tracked {
public:
    explicit Picking(MainClip& main) : main_(main) {}

    /// Registers the page's children `p<first>` to `p<last>` as those items of a category and lets
    /// them pop in. Throws at the first one that the page lacks.
    void wpFun(Figure figure, int first, int last, int category, Sprite& page) const;

    /// Makes the worn items of the open strip glow, and no others.
    void markWornItems() const;

    /// Takes the release that completed a tap on the strip.
    void mouseDownWpFun(const MouseEvent& event);

private:
    void chooseNew(Figure figure, const Thumbnail& item);
    /// Commits a new pick when the same release arrives at the main clip.
    void aaUpHandler();

    MainClip& main_;
    /// The category and the item of the pick that waits for its commit.
    int mFlag_ = 0;
    int nFlag_ = 0;
};

}  // namespace qf
