/*
 * Builds a layered scene and poses it for a given share of the film. The constructor adds the
 * layers from back to front, then poses the start. Since seek works out each position afresh from
 * its argument and keeps no time of its own, moments can be shown in any order.
 */
#include "device/samples/balloon_flight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/display/stage.h"

namespace qf {
namespace {

constexpr int kStars = 7;
/// How far the foreground moves during the film.
constexpr double kJourney = 1100;

Drawing piece(std::string_view layer) {
    return Drawing::layer("ads/flight.svg", layer);
}

// Crosses from x 170 to 1100 in two full waves, 70 to either side of y 370. At progress 0.125 the
// sine is 1, which gives y 440.
Point balloonAt(double progress) {
    return {170 + 930 * progress, 370 + 70 * std::sin(4 * std::numbers::pi * progress)};
}

}  // namespace

BalloonFlight::BalloonFlight() {
    add<Shape>("sky", piece("sky"));
    addBand("clouds", 0.3 * kJourney);
    addBand("far", 0.5 * kJourney);
    addBand("near", kJourney);
    balloon_ = &add<Shape>("balloon", piece("balloon"));
    for (int i = 1; i <= kStars; ++i) {
        // The stars are met at 1/8, 2/8 and so on to 7/8, so none falls on the very start or end.
        stars_.push_back({&add<Shape>("star", piece("star")), i / (kStars + 1.0)});
    }
    seek(0);
}

void BalloonFlight::addBand(std::string_view layer, double distance) {
    auto& tiles = add<Sprite>(layer);
    tiles.add<Shape>("", piece(layer));
    // The second copy fills the gap that the first leaves as it slides left. That covers the stage
    // only while the band's distance is no more than kStageWidth.
    tiles.add<Shape>("", piece(layer), Point{kStageWidth, 0});
    bands_.push_back({&tiles, distance});
}

void BalloonFlight::seek(double progress) {
    for (const Band& band : bands_) band.tiles->setX(-band.distance * progress);
    const Point position = balloonAt(progress);
    balloon_->setPosition(position);
    for (const Star& star : stars_) {
        // A star drifts towards the basket, and once caught hops up and fades.
        const Point meeting = balloonAt(star.metAt);
        // Until it is met, a star closes in at kJourney per film, the speed of the "near" band, so
        // it seems fixed to the foreground.
        const double ahead = std::max(star.metAt - progress, 0.0);
        // The hop takes 0.08 of the film: a star met at 0.5 is half caught at 0.54, 75 higher and
        // at alpha 0.5.
        const double caught = std::clamp((progress - star.metAt) / 0.08, 0.0, 1.0);
        star.shape->setPosition(meeting.x + 80 + ahead * kJourney, meeting.y + 100 - 150 * caught);
        star.shape->setAlpha(1 - caught);
    }
}

}  // namespace qf
