#include "game/main_clip.h"

#include "runtime/display/shape.h"

namespace qf {

MainClip::MainClip() {
    add<Shape>("", Drawing::file("backdrops/01.svg"));
}

}  // namespace qf
