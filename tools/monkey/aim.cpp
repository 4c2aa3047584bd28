/*
 * Draws press takers in random order until two are within reach, then chooses the one whose name
 * has been pressed less. If none is within reach, the blind point drawn at the start stands.
 */
#include "aim.h"

#include "press_takers.h"

namespace qf {
namespace {

/// How many things within reach are compared.
constexpr int kRivals = 2;

}  // namespace

Point Aim::atSomething(const Driver& drive) {
    std::vector<DisplayObject*> takers = pressTakers();

    Point chosen = blindly();
    // Points into the map, whose elements stay in place when the next rival's name is added.
    int* fewest = nullptr;
    for (int rivals = 0; rivals < kRivals && !takers.empty(); takers.pop_back()) {
        std::swap(takers[dice_.below(std::ssize(takers))], takers.back());
        const std::optional<Point> point = drive.reach(*takers.back());
        if (!point) continue;
        ++rivals;
        const DisplayObject& rival = *takers.back();
        int& presses = pressesByName_[rival.parent()->name() + "." + rival.name()];
        if (!fewest || presses < *fewest) {
            fewest = &presses;
            chosen = *point;
        }
    }
    if (fewest) ++*fewest;
    return chosen;
}

Point Aim::blindly() {
    constexpr int kBeyond = 20;
    return {1.0 * dice_.between(-kBeyond, kStageWidth + kBeyond),
            1.0 * dice_.between(-kBeyond, kStageHeight + kBeyond)};
}

}  // namespace qf
