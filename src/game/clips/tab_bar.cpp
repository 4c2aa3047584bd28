/*
 * Builds a panel's tabs as two-frame buttons with drawn plates, and lays a lock over the tab that
 * a reward opens. The constructor creates and places the children and keeps plain pointers to the
 * buttons; the frame 1 script then runs wire(), which attaches listeners, marks the opening tab
 * and reads the stored unlock flag. A press is passed to controlWp with the tab's number, counted
 * from 1, and does not itself change the marking here.
 */
#include "game/clips/tab_bar.h"

#include "game/clips/glow.h"
#include "game/main_clip.h"
#include "runtime/core/strings.h"
#include "runtime/io/store.h"
#include "ui/widgets.h"

namespace qf {
namespace {

constexpr double kHeight = 66;
constexpr double kSelectedHeight = 80;
constexpr double kWidestTab = 96;
constexpr double kGap = 2;
/// Far enough above the bar to be off the stage.
constexpr double kOffStage = -400;

/// A tab that stands on y = 0. A selected one is open at the bottom and covers the panel's outline.
Drawing tabPlate(double width, double height, Rgb fill, bool open) {
    const auto n = numberText;
    // An open plate runs 2 further down to cover the panel's outline. Its path is left unclosed,
    // so the bottom gets no stroke, yet SVG still fills it.
    const double foot = open ? 3.5 : 1.5;
    // The sides stop one corner radius of 16 below the top: for a height of 66 they rise to y =
    // -48.5 and the curves end at -64.5, which is 1.5 inside the bounds.
    const std::string outline = "M1.5 " + n(foot) + "V" + n(17.5 - height) + "q0-16 16-16H" +
                                n(width - 17.5) + "q16 0 16 16V" + n(foot) + (open ? "" : "Z");
    return Drawing::markup({0, -height, width, height + 4},
                           "<path d=\"" + outline + "\"" + ui::inked(fill) + "/>");
}

std::shared_ptr<MovieClip> tabButton(std::string_view iconName, double width, Rgb fill) {
    auto button = std::make_shared<MovieClip>(2);
    button->placeOnEach(1, 2, "", [=](int frame) {
        const bool selected = frame == 2;
        const double height = selected ? kSelectedHeight : kHeight;
        auto look = std::make_shared<Sprite>();
        look->add<Shape>("", tabPlate(width, height, selected ? ui::kCream : fill, selected));
        // Keeps the icon in the middle of either height, at y = -31 normally and -38 when
        // selected, and shrinks it on tabs narrower than 66.
        look->addChild(ui::icon(iconName, {width / 2, 2 - height / 2}, std::min(width - 10, 56.0)));
        return look;
    });
    return button;
}

std::shared_ptr<Sprite> lockOverlay(double width) {
    auto overlay = std::make_shared<Sprite>();
    overlay->add<Shape>("", tabPlate(width, kHeight, ui::kWhite, false)).setAlpha(0.35);
    overlay->addChild(ui::icon("video", {width / 2, -kHeight - 4}, 38));
    overlay->addChild(ui::icon("lock", {width - 17, -17}, 32));
    return overlay;
}

}  // namespace

TabBar::TabBar(MainClip& main, const EditorPage& page, double width) {
    // Five tabs in a width of 450 get a step of 90 each; three would get 150 and are held to 96,
    // which leaves the right end empty.
    const double step = std::min(width / static_cast<double>(page.tabs.size()), kWidestTab);
    const auto addButton = [&](std::string_view icon) -> MovieClip& {
        const Rgb fill = page.figure == Figure::Girl ? ui::kLilac : ui::kSky;
        // Taken before the button is appended, so it is both the zero-based position and one less
        // than the number in the name.
        const std::size_t index = buttons_.size();
        MovieClip& button =
            adopt("ctrl_mc" + std::to_string(index + 1), tabButton(icon, step - kGap, fill));
        button.setX(static_cast<double>(index) * step);
        return *buttons_.emplace_back(&button);
    };
    for (const Tab& tab : page.tabs) addButton(tab.icon);
    // The boy's clothes bar has a fifth button, which leads nowhere.
    if (page.frame == kBoyClothesPage) addButton("star").setY(kOffStage);
    // The reward key serves as the overlay's child name and as the store's key. Adopting it after
    // the buttons puts the lock on top of its tab.
    adopt(page.rewardKey, lockOverlay(step - kGap)).setX((page.lockedTab - 1) * step);

    addFrameScript(1, [this, &main, &page] { wire(main, page); });
}

void TabBar::mark(int tab) {
    // Tabs count from 1, and at() throws for a number without a button. The boy's extra button is
    // in the list too and is reset with the others.
    for (MovieClip* button : buttons_) button->gotoAndStop(button == buttons_.at(tab - 1) ? 2 : 1);
}

void TabBar::wire(MainClip& main, const EditorPage& page) {
    const auto opens = [&main](Sprite& clip, int tab) {
        // Makes the clip itself the target of a press, whichever of its shapes is hit.
        clip.setMouseChildren(false);
        clip.setButtonMode(true);
        clip.addEventListener(MouseEvent::MOUSE_DOWN,
                              {&main, [&main, tab] { main.tabs.controlWp(tab); }});
    };
    // Runs over the page's tabs and not over buttons_, so the boy's extra button gets neither
    // listener nor glow.
    for (int tab = 1; tab <= std::ssize(page.tabs); ++tab) {
        opens(*buttons_[tab - 1], tab);
        glowOnHover(*buttons_[tab - 1]);
    }
    mark(page.openingTab);

    Store& unlocks = Tabs::sharedObj();
    // A key that is not stored yet starts as locked; an existing value is kept.
    if (!unlocks.has(page.rewardKey)) unlocks.setInteger(page.rewardKey, 0);
    Sprite& overlay = child(page.rewardKey);
    overlay.setVisible(!unlocks.flag(page.rewardKey));
    // The lock covers its tab and would swallow the press, so it opens the same number.
    opens(overlay, page.lockedTab);
}

}  // namespace qf
