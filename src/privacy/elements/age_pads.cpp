/*
 * Provides two on-screen pads for entering an age, on a shared base that keeps the entry as text.
 * A key press reaches keyPressed() or erase() of the concrete pad, which works out the new text
 * and passes it to enter(). update() then derives the number, its validity and the display from
 * that text, and scripts read the results through the exposed properties.
 */
#include "privacy/elements/age_pads.h"

#include "privacy/elements/keys.h"
#include "runtime/core/strings.h"

namespace qf {
namespace {

constexpr Rgb kValidColor = 0xcbcbcb;
constexpr Rgb kInvalidColor = 0xff0000;
constexpr double kGap = 10;

/// The box of a key in a grid that begins with the box `first`.
Rect keyBox(int index, int columns, const Rect& first) {
    // Index 7 in 5 columns is row 1, column 2: from a first box at (-230, 82) of 84 by 70, it
    // lands at (-42, 162).
    const int row = index / columns;
    return {first.x + (index % columns) * (first.width + kGap),
            first.y + row * (first.height + kGap), first.width, first.height};
}

}  // namespace

// `plusFor` is kept as a view, so its text must outlive the pad, as a literal does.
VorAgePad::VorAgePad(const Rect& display, const Rect& eraseKey, std::string_view plusFor)
    : mc_(add<Sprite>("mc")), plusFor_(plusFor) {
    // The display is dark, so that its pale grey digits stand out.
    mc_.add<Shape>("", ui::plate(display, ui::kInk));
    txtAge_ = &mc_.adopt("txt_age", ui::field(display, static_cast<int>(display.height * 0.74)));

    auto& eraser = mc_.add<ui::TextButton>("bb", eraseKey, ui::kCoral, "");
    labelKey(eraser, "←");
    eraser.addEventListener(MouseEvent::MOUSE_DOWN, {this, &VorAgePad::erase});

    exposeObject("mc", mc_);
    expose("correctValue", correctValue_);
    expose("yearUser", yearUser_);
    expose("userAge", {.read = [this] { return yearUser_; }});
    // The pads have no use for the age of an adult, but scripts may set it.
    exposeSetter("ageAdult", [this](const Value&) { update(); });
    update();
}

void VorAgePad::addKey(int number, const Rect& box, std::string_view digits) {
    ui::TextButton& key = addNumberKey(mc_, number, box);
    labelKey(key, labelOf(digits));
    // The listener owns a copy of the digits, because the caller's view may point to a temporary
    // that is gone after this call.
    key.addEventListener(MouseEvent::MOUSE_DOWN,
                         {this, [this, digits = std::string(digits)] { keyPressed(digits); }});
}

void VorAgePad::enter(std::string_view digits) {
    strYear_ = std::string(digits);
    update();
}

std::string VorAgePad::labelOf(std::string_view digits) const {
    return std::string(digits) + (!digits.empty() && digits == plusFor_ ? "+" : "");
}

// Must follow every change of the text. "42" gives 42 and is valid; "0" is invalid and turns red.
// An empty entry keeps the pale colour.
void VorAgePad::update() {
    yearUser_ = toInt32(textToNumber(strYear_));
    correctValue_ = yearUser_ >= 1 && yearUser_ <= 99 ? 1 : 0;
    txtAge_->setText(labelOf(strYear_));
    txtAge_->setFormat({.color = correctValue_ || strYear_.empty() ? kValidColor : kInvalidColor});
}

VorAge9Btn::VorAge9Btn() : VorAgePad({-136, 0, 178, 68}, {52, 0, 84, 70}) {
    for (int place = 0; place < 10; ++place) {
        // Gives 1 to 9 and then 0, so the zero key comes last in the second row.
        const int digit = (place + 1) % 10;
        addKey(digit, keyBox(place, 5, {-230, 82, 84, 70}), std::to_string(digit));
    }
}

void VorAge9Btn::keyPressed(const std::string& digits) {
    // A third digit is ignored.
    if (entered().size() < 2) enter(entered() + digits);
}

void VorAge9Btn::erase() {
    if (!entered().empty()) enter(entered().substr(0, entered().size() - 1));
}

VorAge20Btn::VorAge20Btn() : VorAgePad({-120, 0, 156, 58}, {46, 0, 74, 60}, "18") {
    constexpr int kOldest = 19;
    for (int age = 0; age <= kOldest; ++age) {
        // Key numbers run against the ages: age 0 is "b19" and age 19 is "b0". Seven columns make
        // rows of 7, 7 and 6.
        addKey(kOldest - age, keyBox(age, 7, {-289, 70, 74, 60}), std::to_string(age));
    }
}

}  // namespace qf
