/*
 * Picks a random value nested anywhere in the document, then either removes one of its members or
 * overwrites it, and repeats this up to eleven times.
 */
#include "json_damage.h"

namespace qf {
namespace {

constexpr const char* kAwkwardValues = R"([
    null, true, false, 0, 1, -1, 2, 0.5, -50, 99, 400, 5000, 65536, 2147483647, -2147483648,
    18446744073709551615, 1e-300, 1e9, -1e9, 1e308, -1e308, "", "0", "1e999", "NaN", "0x7fffffff",
    "default", "ads_default", "../../x", "file:///etc/passwd", "a\u0000\n\u202e&=,_", [], [[]],
    [null, 1, "x"], {}, {"games": [null], "total": 9}])";

// Gathers values at every depth but not the outermost one, which is therefore never replaced.
void collect(Json& value, std::vector<Json*>& into) {
    if (!value.is_structured()) return;
    for (Json& inner : value) {
        into.push_back(&inner);
        collect(inner, into);
    }
}

}  // namespace

Json damaged(Json document, std::mt19937& random) {
    const Json awkward = Json::parse(kAwkwardValues);
    for (auto left = random() % 12; left > 0; --left) {
        // Gathered afresh each round, since an erased or overwritten value leaves pointers to it
        // and its members dangling.
        std::vector<Json*> values;
        collect(document, values);
        if (values.empty()) break;
        Json& victim = *values[random() % values.size()];
        // An empty victim has no member to remove, and the modulo below would divide by zero.
        if (victim.is_structured() && !victim.empty() && random() % 2 == 0) {
            victim.erase(std::next(victim.begin(), static_cast<int>(random() % victim.size())));
        } else {
            victim = awkward[random() % awkward.size()];
        }
    }
    return document;
}

}  // namespace qf
