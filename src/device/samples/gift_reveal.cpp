/*
 * Plays a chain of tweens that starts as soon as the object is made. The box and the lid fall
 * together, and the end of the lid's fall calls open, which throws the lid aside, brings out the
 * rays and the prize, and scatters confetti. The later steps find the pieces by their child names.
 */
#include "device/samples/gift_reveal.h"

#include <array>
#include <cmath>
#include <numbers>

#include "runtime/display/shape.h"
#include "runtime/time/tween.h"

namespace qf {
namespace {

constexpr Point kBurst{0, -170};

Drawing piece(std::string_view layer) {
    return Drawing::layer("ads/gift.svg", layer);
}

}  // namespace

GiftReveal::GiftReveal() {
    add<Shape>("rays", piece("rays"), kBurst).setAlpha(0);
    add<Shape>("prize", piece("prize")).setScale(0);
    const Point aboveStage{0, -600};
    // Box and lid share start, duration and easing, so they land as one piece. The callback hangs
    // on the lid alone, or open would run twice.
    tween(add<Shape>("box", piece("box"), aboveStage), {.y = 0}, 600, easeOutBack);
    tween(add<Shape>("lid", piece("lid"), aboveStage), {.y = 0}, 600, easeOutBack,
          {this, &GiftReveal::open});
}

void GiftReveal::open() {
    tween(child<Shape>("lid"), {.x = -250, .y = 158}, 700);
    tween(child<Shape>("rays"), {.alpha = 1}, 500);
    tween(child<Shape>("prize"), {.y = kBurst.y, .scaleX = 1, .scaleY = 1}, 600, easeOutBack);
    throwConfetti();
}

void GiftReveal::throwConfetti() {
    constexpr std::array kKinds{"heart", "star", "dot"};
    constexpr std::size_t kPieces = 16;
    for (std::size_t i = 0; i < kPieces; ++i) {
        // The angles run from -1.1 pi to 0.1 pi. With y pointing down this is a fan over the top,
        // from a little below the centre on the left to a little below it on the right.
        const double angle =
            std::numbers::pi * (1.2 * static_cast<double>(i) / (kPieces - 1) - 1.1);
        // Alternate pieces fly less far, so the confetti forms two arcs; sideways they reach up to
        // 279.5 and 357.5.
        const double reach = i % 2 == 0 ? 215 : 275;
        tween(add<Shape>("confetti", piece(kKinds[i % kKinds.size()])),
              {.x = 1.3 * reach * std::cos(angle), .y = kBurst.y + 0.9 * reach * std::sin(angle)},
              1200);
    }
}

}  // namespace qf
