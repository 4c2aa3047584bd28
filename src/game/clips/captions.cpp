/*
 * Writes localized captions into text fields when their clip reaches frame 1, for headings,
 * buttons and the yes and no pair of a question. The clip creates the field under the caption's
 * name first, and writeCaption then finds it by that name.
 */
#include "game/clips/captions.h"

namespace qf {

void writeCaption(Sprite& clip, const Caption& caption) {
    LocalizationGAMETITLE::instance().locText(clip.child<TextField>(caption.field), caption.key,
                                              caption.lines, true, Localization::CASE_UP);
    // A caption with buttonMode false leaves the main clip's setting alone; it does not turn the
    // hand cursor off.
    if (caption.buttonMode) clip.root()->asSprite()->setButtonMode(true);
}

CaptionClip::CaptionClip(const Caption& caption, const Rect& box, int fontSize) {
    adopt(caption.field, ui::field(box, fontSize));
    addFrameScript(1, [this, caption] { writeCaption(*this, caption); });
}

CaptionButton::CaptionButton(const Rect& box, Rgb fill, std::string_view iconName,
                             const Caption& caption)
    : TextButton(box, fill, iconName, caption.field) {
    addFrameScript(1, [this, caption] { writeCaption(*this, caption); });
}

void addAnswerButtons(Sprite& question, Point centre) {
    constexpr double kWidth = 210;
    constexpr double kHeight = 84;
    constexpr double kHalfGap = 14;
    const double top = centre.y - kHeight / 2;
    // Around x 640, yes spans 416 to 626 and no 654 to 864, a gap of 28.
    question.add<CaptionButton>("yes_btn", Rect{centre.x - kHalfGap - kWidth, top, kWidth, kHeight},
                                ui::kMint, "check", captions::kYes);
    question.add<CaptionButton>("no_btn", Rect{centre.x + kHalfGap, top, kWidth, kHeight},
                                ui::kCoral, "close", captions::kNo);
}

}  // namespace qf
