/*
 * Builds the slot dialog and the overwrite prompt, both hidden until someone shows them. Each slot
 * button stacks a placeholder icon under a masked thumbnail of backdrop and figure, and the
 * thumbnail stays clear until its alpha is raised. The listeners are attached once, in the
 * constructor, and forward to the callbacks that open() stores, so the same dialog serves saving
 * and loading.
 */
#include "game/clips/slot_dialog.h"

#include "game/clips/captions.h"
#include "game/clips/figure_clip.h"
#include "game/slots/slot_store.h"
#include "runtime/display/stage.h"

namespace qf {
namespace {

constexpr Rect kCard{64, 84, 1152, 600};
constexpr Rect kFirstSlot{104, 214, 256, 426};
// A slot is 256 wide, which leaves gaps of 16. The fourth starts at 104 + 3 * 272 = 920 and ends
// at 1176, 40 short of the card's right edge, just as the first starts 40 inside the left one.
constexpr double kSlotStep = 272;
/// The picture's place on a slot's button.
constexpr Rect kPicture{11, 11, 234, 400};
constexpr double kPictureRadius = 20;
constexpr double kFigureScale = 0.6;
/// Where the head's centre lies in the picture.
constexpr double kHeadY = 122;
/// The part of the backdrop, in stage units, that lies behind the middle of the picture.
constexpr double kBackdropX = 500;

std::shared_ptr<Sprite> makeThumbnail(Figure figure) {
    auto thumbnail = std::make_shared<Sprite>();
    thumbnail->setMask({kPicture, kPictureRadius});
    // An empty slot shows the placeholder beneath.
    thumbnail->setAlpha(0);

    auto& backdrop = thumbnail->add<BackdropClip>("bg_mc");
    // The stage's full height is fitted to the picture's 400. The width then overhangs and is cut
    // by the mask, so the next line chooses which part shows by bringing stage x 500 to the
    // picture's centre at 128.
    backdrop.setScale(kPicture.height / kStageHeight);
    backdrop.setPosition(kPicture.centre().x - kBackdropX * backdrop.scaleX(), kPicture.y);

    auto& person = thumbnail->add<FigureClip>("person_mc", figure);
    const Point head = person.wardrobe().headCentre;
    person.setScale(kFigureScale);
    // Placing by the head's centre puts either figure's head at the same spot, (128, 122),
    // wherever its own coordinates have it.
    person.setPosition(kPicture.centre().x - head.x * kFigureScale, kHeadY - head.y * kFigureScale);
    return thumbnail;
}

std::shared_ptr<Button> makeSlotButton(Figure figure, Rgb fill) {
    auto button =
        std::make_shared<Button>(ui::buttonLooks(kFirstSlot.width, kFirstSlot.height, fill));
    // The plate reaches 2.5 beyond the picture on each side, so its rim stays visible around the
    // thumbnail.
    button->add<Shape>("", ui::plate(kPicture.grown(2.5), ui::kWhite, kPictureRadius + 1, 2.5));
    button->adopt("", ui::icon("empty-slot", kPicture.centre(), 150)).setAlpha(0.45);
    button->adopt("save_mc", makeThumbnail(figure));
    return button;
}

}  // namespace

SlotDialog::SlotDialog(Figure figure) {
    const Rgb colour = figure == Figure::Girl ? ui::kPink : ui::kSky;
    setVisible(false);
    addChild(ui::modalBacking());
    add<Shape>("", ui::card(kCard, colour));
    add<CaptionClip>("title", captions::kChooseASlot, Rect{220, 112, 840, 88}, 44);
    // The two icons share one place; open() shows the one that fits the purpose.
    adopt("saving", ui::icon("save", {156, 156}, 88));
    adopt("loading", ui::icon("load", {156, 156}, 88));
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        Button& added = adopt("btn" + std::to_string(slot), makeSlotButton(figure, colour));
        added.setPosition(kFirstSlot.x + (slot - 1) * kSlotStep, kFirstSlot.y);
        // The slot is captured by value because the loop variable changes, while slotClicked_ is
        // read through this at the click and so is the callback of the latest open().
        added.addEventListener(MouseEvent::CLICK, {this, [this, slot] { slotClicked_(slot); }});
    }
    add<ui::IconButton>("close", Rect{1098, 116, 78, 80}, ui::kCoral, "close")
        .addEventListener(MouseEvent::CLICK, {this, [this] { closeClicked_(); }});
}

// Replaces both callbacks before the dialog becomes visible. A click only calls them and does not
// hide the dialog, so that is left to the callbacks.
void SlotDialog::open(Purpose purpose, Bound<int> slotClicked, Callback closeClicked) {
    slotClicked_ = std::move(slotClicked);
    closeClicked_ = std::move(closeClicked);
    child<Shape>("saving").setVisible(purpose == Purpose::Save);
    child<Shape>("loading").setVisible(purpose == Purpose::Load);
    setVisible(true);
}

OverwritePrompt::OverwritePrompt() {
    setVisible(false);
    addChild(ui::modalBacking());
    add<Shape>("", ui::card({330, 184, 620, 400}, ui::kYellow));
    addChild(ui::icon("save", {640, 268}, 100));
    add<CaptionClip>("title", captions::kOverwrite, Rect{366, 326, 548, 116}, 38);
    addAnswerButtons(*this, {640, 496});
}

}  // namespace qf
