#pragma once

#include "runtime/display/shape.h"
#include "runtime/display/sprite.h"

namespace qf {

/// The film of the sample ads: a rabbit flies a balloon over the hills and gathers stars.
class BalloonFlight : public Sprite {
public:
    BalloonFlight();

    /// Shows the moment that lies this share of the way through the film.
    void seek(double progress);

private:
    /// A band of scenery that repeats every stage width.
    struct Band {
        Sprite* tiles;
        double distance;
    };
    struct Star {
        Shape* shape;
        /// The progress at which the balloon reaches it.
        double metAt;
    };

    void addBand(std::string_view layer, double distance);

    std::vector<Band> bands_;
    std::vector<Star> stars_;
    Shape* balloon_;
};

}  // namespace qf
