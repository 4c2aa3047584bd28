/*
 * Makes the keys of the number pads, with fills that repeat every five numbers, so key 7 looks
 * like key 2.
 */
#include "privacy/elements/keys.h"

#include <array>

namespace qf {

ui::TextButton& addNumberKey(Sprite& pad, int number, const Rect& box) {
    constexpr std::array kFills{ui::kMint, ui::kPink, ui::kSky, ui::kYellow, ui::kLilac};
    const Rgb fill = kFills.at(number % kFills.size());
    return pad.add<ui::TextButton>("b" + std::to_string(number), box, fill, "");
}

void labelKey(ui::TextButton& key, std::string_view label) {
    // Half the key's height: 70 gives a text size of 35.
    key.caption().setFormat({.size = static_cast<int>(key.bounds().height / 2)});
    key.withCaption(label);
}

}  // namespace qf
