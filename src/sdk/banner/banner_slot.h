#pragma once

#include "runtime/display/movie_clip.h"

namespace qf {

/// A place for the promotion banner on a screen, from the clip's origin to that size. It shows a
/// banner for as long as it is on the stage: a horizontal one if it is wider than high.
class Vorkelt : public MovieClip {
public:
    Vorkelt(double width, double height);

    void setVisible(bool visible) override;

private:
    void showBanner();

    /// Never seen: it gives the slot its size.
    DisplayObject& button_;
};

}  // namespace qf
