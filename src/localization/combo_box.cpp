/*
 * Runs the grid of languages above the chooser's face. Pointer events only set a flag, and the
 * tick, which runs while the chooser is on the stage, turns that flag into the fade and the face's
 * frame. A click hands the language to the owner's callback and shuts the grid; the face shows the
 * new language only when it is told to redraw.
 */
#include "localization/combo_box.h"

#include "runtime/text/unicode.h"
#include "runtime/time/scheduler.h"
#include "ui/style.h"

namespace qf {
namespace {

constexpr double kFirstRowY = -26;
constexpr double kBackingMargin = 5;
constexpr double kFadeStep = 0.5;
constexpr int kButtonTextSize = 12;
constexpr int kFaceTextSize = 20;

}  // namespace

McComboBox::McComboBox(TextWriter& loc, Pick changeLang, int flagColumnNum, Alignment alignment)
    : loc_(loc),
      eventChangeLang_(std::move(changeLang)),
      flagColumnNum_(flagColumnNum),
      alignment_(alignment) {
    setName("mcComboBox");
    selectPopUp_->setName("selectPopUp");
    selectPopUp_->setAlpha(0);
    selectPopUp_->setVisible(false);
    selectPopUp_->setFlattened(true);
    addChildAt(selectPopUp_, 0);

    addEventListener(MouseEvent::MOUSE_OVER, {this, [this] { selectPopUpShow_ = true; }});
    addEventListener(MouseEvent::MOUSE_OUT, {this, [this] { selectPopUpShow_ = false; }});
    const Callback onTick{this, &McComboBox::tick};
    addEventListener(Event::ADDED_TO_STAGE, {this, [onTick] { addTick(onTick); }});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, [onTick] { removeTick(onTick); }});
}

void McComboBox::addLang(const LocLanguage& lang) {
    const auto button = std::make_shared<LocBtnMc>();
    button->setName(lang.iconLabel);
    loc_.writeInArea(*button->txt, lang.longName, 1, kButtonTextSize);
    button->msk->addEventListener(MouseEvent::CLICK, {this, [this, &lang] { pick(lang); }});
    if (button->flag->hasLabel(lang.iconLabel)) {
        button->flag->gotoAndStop(lang.iconLabel);
    } else {
        button->flag->gotoAndStop(FlagClip::kStandBy);
        logLocalizationError("flag clip is missing: " + std::string(lang.iconLabel));
    }

    // With two columns the third button has place 2, so row 1, column 0 and y = -26 - 23 = -49.
    // The spare width is then 150 - 248 = -98, so a centred grid starts at -49 and overhangs both
    // sides equally. The column count must not be zero.
    const int place = static_cast<int>(arrBtn_.size());
    const int row = place / flagColumnNum_;
    const int column = place % flagColumnNum_;
    arrBtn_.push_back(button.get());
    const double spare = kWidth - flagColumnNum_ * LocBtnMc::kWidth;
    const double left = alignment_ == Alignment::Center ? spare / 2 : 0;
    button->setPosition(left + column * LocBtnMc::kWidth, kFirstRowY - row * LocBtnMc::kHeight);
    // Beneath the earlier buttons, but above the backing.
    selectPopUp_->addChildAt(button, 1);

    // The area starts as the face itself, so the backing also spans the 3 units between the lowest
    // row, which ends at -26 + 23 = -3, and the face.
    covered_ = covered_.united({button->x(), button->y(), LocBtnMc::kWidth, LocBtnMc::kHeight});
    backing_.setDrawing(ui::plate(covered_.grown(kBackingMargin), ui::kCream, 12, 1.5));
}

void McComboBox::redrawChosenLang(const LocLanguage& lang) {
    flag_->gotoAndStop(lang.iconLabel);
    txt_->setY(0);
    loc_.writeInArea(*txt_, toUpperCase(lang.longName), 1, kFaceTextSize);
}

// Opening takes two ticks, from 0 to 0.5 to 1. Closing takes a third, which finds alpha at 0 and
// hides the grid, and only then does the face return to frame 1.
void McComboBox::tick() {
    if (!visible()) return;
    const double alpha = selectPopUp_->alpha();
    if (selectPopUpShow_) {
        selectPopUp_->setVisible(true);
        if (alpha < 1) selectPopUp_->setAlpha(alpha + kFadeStep);
    } else if (alpha > 0) {
        selectPopUp_->setAlpha(alpha - kFadeStep);
    } else {
        selectPopUp_->setVisible(false);
    }
    gotoAndStop(selectPopUp_->visible() ? 2 : 1);
}

void McComboBox::pick(const LocLanguage& lang) {
    eventChangeLang_(lang);
    selectPopUp_->setAlpha(0);
    selectPopUp_->setVisible(false);
    // If this stayed true, the next tick would open the grid again.
    selectPopUpShow_ = false;
}

}  // namespace qf
