/*
 * Builds a two-frame notice whose frames differ in colour, icon and text but share one OK button.
 * Showing and hiding change only its height, so the clip stays with its parent and is wired once,
 * in the constructor.
 */
#include "game/dialogs/save_result_box.h"

#include "game/clips/captions.h"
#include "game/dialogs/dialog_parts.h"
#include "localization/game_texts.h"
#include "runtime/display/stage.h"
#include "ui/widgets.h"

namespace qf {
namespace {

using Texts = LocalizationGAMETITLE;

constexpr double kShownY = 345;
constexpr double kHiddenY = 1200;

struct Outcome {
    Rgb color;
    std::string_view icon;
    std::string_view field;
    std::string_view key;
};

/// In the order of the frames.
constexpr std::array kOutcomes{
    Outcome{ui::kMint, "gallery", "txt1", Texts::IDS_TR_SAVED_SUCCESSFULLY},
    Outcome{ui::kCoral, "warning", "txt2", Texts::IDS_TR_NOT_ENOUGH_FREE_SPACE_ON_DISK},
};

std::shared_ptr<Sprite> makeFace(int frame) {
    // Frames count from 1 and the table from 0; at() throws for a frame outside the table.
    const Outcome& outcome = kOutcomes.at(frame - 1);
    auto face = std::make_shared<Sprite>();
    face->add<Shape>("card", ui::card({-300, -150, 600, 400}, outcome.color));
    face->addChild(medal(outcome.icon, {0, -110}, 170, outcome.color));
    return face;
}

}  // namespace

SaveResultBox::SaveResultBox() : MovieClip(2) {
    setPosition(kStageRect.centre().x, kShownY);
    // Done while the box stands at its shown height, so the backing is lined up for that place and
    // moves away with the box.
    makeModal(*this);
    placeOnEach(1, 2, "face", makeFace);
    for (int frame = 1; const Outcome& outcome : kOutcomes) {
        place(frame, frame, outcome.field, [] { return ui::field({-250, -14, 500, 124}, 34); });
        // The script may keep a reference to the outcome because the table has static lifetime.
        addFrameScript(frame++, [this, &outcome] {
            writeCaption(*this, {outcome.key, outcome.field, 3});
        });
    }
    auto& ok =
        add<CaptionButton>("okBtn", Rect{-110, 122, 220, 84}, ui::kMint, "check", captions::kOk);
    ok.addEventListener(MouseEvent::MOUSE_DOWN, {this, &SaveResultBox::wallpaper001});
    wallpaper001();
}

void SaveResultBox::show(bool saved) {
    setY(kShownY);
    gotoAndStop(saved ? 1 : 2);
}

void SaveResultBox::wallpaper001() {
    setY(kHiddenY);
}

}  // namespace qf
