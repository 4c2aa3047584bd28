/*
 * Confirms the clearing of an editor page with a card that a timeline drops in and lifts out
 * again. The holder creates the dialog from frame 2 on and places it on each frame by arrival().
 * The dialog looks the holder up in the main clip as zc_mc and reads its current frame to decide
 * whether an answer counts.
 */
#include "game/clips/reset_dialog.h"

#include "game/clips/captions.h"
#include "game/main_clip.h"
#include "runtime/display/stage.h"
#include "runtime/time/tween.h"

namespace qf {
namespace {

constexpr int kWaitingFrame = 16;
constexpr int kLastFrame = 22;
/// The dialog comes from this far above its place.
constexpr double kDrop = 620;

/// Asks whether to take the page's parts off. It answers only while its holder waits.
class ResetDialog : public MovieClip {
public:
    ResetDialog(MainClip& main, const EditorPage& page) : main_(main), page_(page) {
        add<Shape>("", ui::card({-290, -200, 580, 400}, ui::kCoral));
        addChild(ui::icon("reset", {-34, -110}, 110));
        adopt("txt1", ui::label("?", {24, -170, 80, 130}, 92));
        adopt("txt", ui::field({-250, -40, 500, 90}, 42));
        addAnswerButtons(*this, {0, 112});
        addFrameScript(1, [this] {
            child("yes_btn").addEventListener(MouseEvent::MOUSE_DOWN,
                                              {this, &ResetDialog::yesGame});
            child("no_btn").addEventListener(MouseEvent::MOUSE_DOWN, {this, &ResetDialog::noGame});
            writeCaption(*this, {LocalizationGAMETITLE::IDS_TR_RESET, "txt"});
        });
    }

private:
    MovieClip& holder() const { return main_.child<MovieClip>("zc_mc"); }

    void yesGame() {
        // This test has to come before noGame(), which moves the holder off the waiting frame. It
        // also keeps a second press from clearing the page again.
        if (holder().currentFrame() != kWaitingFrame) return;
        noGame();
        main_.editor.clear_part(page_);
    }

    void noGame() {
        if (holder().currentFrame() == kWaitingFrame) holder().gotoAndPlay(kWaitingFrame + 1);
    }

    MainClip& main_;
    const EditorPage& page_;
};

/// How far the dialog has come in on a frame: 1 where it waits.
double arrival(int frame) {
    // Frame 1 gives 0 and frame 16 gives 1. In between, easeOutBack passes 1 for a while, so the
    // dialog dips below the centre before it settles.
    if (frame <= kWaitingFrame) return easeOutBack((frame - 1.0) / (kWaitingFrame - 1));
    // The way out speeds up: frame 19 is halfway, so arrival is 1 - 0.25 = 0.75 and the dialog
    // stands 155 above the centre; on frame 22 it is the full 620 above.
    const double leaving = 1.0 * (frame - kWaitingFrame) / (kLastFrame - kWaitingFrame);
    return 1 - leaving * leaving;
}

}  // namespace

ResetDialogHolder::ResetDialogHolder(MainClip& main, const EditorPage& page)
    : MovieClip(kLastFrame) {
    place(2, kLastFrame, "backing", ui::modalBacking);
    place(2, kLastFrame, "dialog",
          [&main, &page] { return std::make_shared<ResetDialog>(main, page); });
    setPose([this](int frame) {
        // The dialog is placed from frame 2 on, so there is no child to move yet.
        if (frame == 1) return;
        const Point centre = kStageRect.centre();
        child("dialog").setPosition(centre.x, centre.y - kDrop * (1 - arrival(frame)));
    });
    for (const int frame : {1, kWaitingFrame}) addFrameScript(frame, [this] { stop(); });
}

}  // namespace qf
