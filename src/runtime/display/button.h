#pragma once

#include "runtime/display/movie_clip.h"
#include "runtime/display/shape.h"

namespace qf {

struct ButtonLooks {
    Drawing up;
    Drawing over;
    Drawing down;
};

/// A plain button: a plate that follows the pointer, under whatever icon and caption are added.
/// It is the target of every press inside it and shows the hand cursor.
class Button : public MovieClip {
public:
    explicit Button(ButtonLooks looks, int totalFrames = 1);

private:
    ButtonLooks looks_;
    Shape& plate_;
};

}  // namespace qf
