#pragma once

#include "runtime/display/sprite.h"

namespace qf {

/// The end of the sample video: a gift drops to the origin and bursts open.
class GiftReveal : public Sprite {
public:
    GiftReveal();

private:
    void open();
    void throwConfetti();
};

}  // namespace qf
