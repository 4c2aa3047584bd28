/*
 * Builds the clips that the language chooser is drawn with: a flag with a frame for each language,
 * a button for the grid and a face. The frame number carries the state, so moving a button or a
 * face between frames 1 and 2 is what recolours its plate. The button moves itself when the
 * pointer enters or leaves, while the face leaves that to the class built on it.
 */
#include "localization/chooser_clips.h"

#include "localization/languages.h"
#include "ui/widgets.h"

namespace qf {
namespace {

constexpr double kFlagWidth = 30;
constexpr double kFlagHeight = 20;
// Frames count from 1, so the 27 languages take frames 1 to 27 and this is 28.
constexpr int kStandByFrame = kLanguages.size() + 1;

std::string_view flagLabel(int frame) {
    return frame == kStandByFrame ? FlagClip::kStandBy : kLanguages.at(frame - 1).iconLabel;
}

/// The chooser is shown at twice its size, so its outlines are half as thick as the game's.
Drawing facePlate(Rgb fill) {
    return ui::plate({0, 0, LocComboBoxMc::kWidth, LocComboBoxMc::kHeight}, fill, 9, 1.5);
}

Drawing buttonPlate(Rgb fill) {
    const Rect area{0, 0, LocBtnMc::kWidth, LocBtnMc::kHeight};
    return Drawing::markup(area, ui::svgRect(area.grown(-1), 6, ui::flat(fill)));
}

/// Gives a clip of two frames a plate whose colour follows the frame.
void addPlate(MovieClip& clip, Drawing (*plate)(Rgb), Rgb first, Rgb second) {
    // The pose keeps both drawings, made once, but only refers to the shape, which must live as
    // long as the pose can run.
    clip.setPose([&shape = clip.add<Shape>("plate"),
                  looks = std::array{plate(first), plate(second)}](int frame) {
        shape.setDrawing(looks.at(frame - 1));
    });
}

}  // namespace

FlagClip::FlagClip(const Rect& box) : MovieClip(kStandByFrame) {
    setPosition(box.x, box.y);
    // The button's box of 24 by 16 gives a scale of 0.8 both ways.
    setScaleX(box.width / kFlagWidth);
    setScaleY(box.height / kFlagHeight);
    for (int frame = 1; frame <= totalFrames(); ++frame) addLabel(frame, flagLabel(frame));
    placeOnEach(1, totalFrames(), "", [](int frame) {
        return std::make_shared<Shape>(
            Drawing::file("flags/" + std::string(flagLabel(frame)) + ".svg"));
    });
}

LocBtnMc::LocBtnMc() : MovieClip(2) {
    addPlate(*this, buttonPlate, ui::mix(ui::kCream, ui::kLilac, 0.35), ui::kYellow);
    flag = &add<FlagClip>("flag", Rect{5, 3.5, 24, 16});
    txt = &adopt("txt", ui::field({31, 0, kWidth - 32, kHeight}, 12));
    txt->setFormat({.align = TextAlign::Left});
    msk = &add<Sprite>("msk");
    msk->add<Fill>("", Rect{0, 0, kWidth, kHeight});
    msk->setButtonMode(true);
    msk->addEventListener(MouseEvent::MOUSE_OVER, {this, [this] { gotoAndStop(2); }});
    msk->addEventListener(MouseEvent::MOUSE_OUT, {this, [this] { gotoAndStop(1); }});
}

LocComboBoxMc::LocComboBoxMc() : MovieClip(2) {
    addPlate(*this, facePlate, ui::kCream, ui::kYellow);
    flag_ = &add<FlagClip>("flag", Rect{8, 6, kFlagWidth, kFlagHeight});
    txt_ = &adopt("txt", ui::field({40, 0, kWidth - 44, kHeight}, 20));
}

}  // namespace qf
