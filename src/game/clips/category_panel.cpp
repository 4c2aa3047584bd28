/*
 * Builds the panel as a timeline: the card and tab bar stay on all frames, while strips, pads and
 * steppers belong to the tab frames and the palette to the last one. Moving to a frame therefore
 * switches the tab. A tab frame's script notes the tab's category on the figure and schedules the
 * strips' frameset; the colour frame's script connects the palette to the colouring code.
 */
#include "game/clips/category_panel.h"

#include "game/clips/item_strip_host.h"
#include "game/clips/palette.h"
#include "game/clips/panel_controls.h"
#include "game/clips/tab_bar.h"
#include "game/main_clip.h"

namespace qf {
namespace {

constexpr Point kPosition{760, 114};
constexpr Rect kCard{-34, -18, 518, 486};
constexpr double kCardRadius = 20;
/// The tabs keep clear of the card's round corners.
constexpr double kTabInset = 15;
constexpr double kBoundsDelayMs = 50;

}  // namespace

CategoryPanel::CategoryPanel(MainClip& main, const EditorPage& page)
    : MovieClip(static_cast<int>(page.tabs.size()) + 1) {
    setPosition(kPosition);
    add<Shape>("", ui::plate(kCard, ui::kCream, kCardRadius));
    add<TabBar>("wp", main, page, kCard.width - 2 * kTabInset)
        .setPosition(kCard.x + kTabInset, kCard.y);
    layOutTabs(main, page);
    layOutColourPage(main);
    // The page's set-up opens another tab on the next tick; the first should not flash up.
    child("p").setVisible(page.openingTab == 1);
}

void CategoryPanel::layOutTabs(MainClip& main, const EditorPage& page) {
    // With four tabs there are five frames: 1 to 4 for the tabs and 5 for the colours.
    const int tabs = totalFrames() - 1;
    placeOnEach(1, tabs, "p", [&main, &page](int frame) {
        return std::make_shared<ItemStripHost>(main, page, *page.tabAt(frame));
    });
    placeOnEach(1, tabs, "pad", [&main, &page](int frame) {
        const Pad pad = page.tabAt(frame)->pad;
        return pad == Pad::None ? nullptr : std::make_shared<NudgePad>(main, pad);
    });
    place(1, tabs, "stepper", [&main] { return std::make_shared<PageStepper>(main); });
    // The scripts keep references to main and page, so both must outlive the panel.
    for (int frame = 1; frame <= tabs; ++frame) {
        addFrameScript(frame, [&main, &page, frame] {
            main.character(page.figure).hzFlag = page.tabAt(frame)->category();
            setTimeout(kBoundsDelayMs, {&main.strips, &Strips::frameset});
        });
    }
}

void CategoryPanel::layOutColourPage(MainClip& main) {
    const int frame = totalFrames();
    place(frame, frame, "", [] {
        return std::make_shared<Shape>(
            ui::plate(Rect{0, 0, colorSize, colorSize}.grown(4), ui::kInk, 4));
    });
    place(frame, frame, "colorP", [] { return std::make_shared<Palette>(); });
    place(frame, frame, "colorBack", [&main] { return std::make_shared<ColorBackButton>(main); });
    // The listener is added on entry because the palette is made for this frame, so there is none
    // yet while the panel is being constructed.
    addFrameScript(frame, [this, &main] {
        child("colorP").addEventListener(MouseEvent::CLICK, {&main.colouring, &Colouring::color_P});
    });
}

}  // namespace qf
