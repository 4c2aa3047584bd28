/*
 * Builds the display objects of the more-games panel and fills its rows. Helper functions each add
 * one part to a parent and hand back the child that the constructors keep as a reference member,
 * so construction order is also stacking order. The skin is squeezed onto the stage as a whole,
 * while the head, arrows and rows undo that scale for themselves. A row is built once and then
 * refilled through `redrawGameBtn`, which shows the skeleton and circle until the game has an
 * icon.
 */
#include "sdk/more_games/panel_clips.h"

#include "localization/sdk_texts.h"
#include "sdk/more_games/list_window.h"
#include "sdk/panel_geometry.h"
#include "ui/widgets.h"

namespace qf {
namespace {

/// Puts the first row just below the head.
constexpr double kHolderY = -2 * ListWindow::BTN_H - 12;
constexpr double kSideButtonX = 1168;

// The rest is in stage units, in which a row is 102.4 high.
constexpr Rect kRowCard{36, 7, 1108, 92};
// Inside a card that spans 7 to 99, the icon spans 15 to 91, which leaves 8 above and below.
constexpr Rect kIcon{48, 15, 76, 76};
constexpr double kIconRadius = 16;
constexpr Rect kInstall{896, 19, 234, 70};

// For fixed labels, which are text keys. A game's title is data and is set directly.
void caption(TextField& field, std::string_view key) {
    LocVORKELT::INS().locText(field, key, 1, true, LocVORKELT::CASE_UP);
}

// The offset sits on the holder, so `cont` itself starts at 0. The backing keeps panel units,
// because the skin's squeeze is what fits it to the stage.
Sprite& addRowContainer(Sprite& skin) {
    skin.add<Fill>("backing", kPanelRect, ui::kLilac, 1.0);
    auto& holder = skin.add<Sprite>("holder");
    holder.setY(kHolderY);
    return holder.add<Sprite>("cont");
}

/// Gives the head's close button.
Sprite& addHead(Sprite& skin) {
    auto& head = skin.add<Sprite>("mcHead");
    // The two scales multiply to 1, so the children below are placed in stage units. The head is
    // added after the rows and so covers those that scroll up under it.
    undoSqueeze(head);
    head.add<Shape>("", Drawing::file("sdk/more-games-head.svg"));
    head.addChild(ui::icon("more-games", {86, 43}, 68));
    caption(head.adopt("txt", ui::field({340, 11, 600, 64}, 42)), LocVORKELT::IDS_TR_MORE_GAMES);
    return head.add<ui::IconButton>("btnClose", Rect{kSideButtonX, 8, 88, 72}, ui::kCoral, "close");
}

Sprite& addArrow(Sprite& skin, std::string_view name, std::string_view icon, double y) {
    auto& arrow = skin.add<ui::IconButton>(name, Rect{kSideButtonX, y, 88, 112}, ui::kSky, icon);
    undoSqueeze(arrow);
    return arrow;
}

// Gives the masked holder, not the card. The icon is added to it later and so lies above the
// skeleton and gets the same round corners.
Sprite& addCardAndIconHolder(Sprite& row) {
    row.add<Shape>("", ui::plate(kRowCard, ui::kCream, 24));
    auto& holder = row.add<Sprite>("ico");
    holder.setPosition(kIcon.x, kIcon.y);
    const Rect square{0, 0, kIcon.width, kIcon.height};
    holder.setMask({square, kIconRadius});
    holder.add<Fill>("skeleton", square, ui::kSky, 1.0);
    const std::string rim = ui::svgRect(kIcon, kIconRadius, ui::outlined(3));
    // Half of the outline lies outside the icon's rectangle, so the drawing needs the extra margin
    // of 2 or its edge would be cut.
    row.add<Shape>("", Drawing::markup(kIcon.grown(2), rim)).setMouseEnabled(false);
    return holder;
}

MovieClip& addLoadingCircle(Sprite& row) {
    auto& circle = row.add<MovieClip>("loadingCircle", McMoreGamesAppBtn::kCircleFrames);
    auto& dots = circle.add<Shape>("", Drawing::file("sdk/loading-circle.svg"), kIcon.centre());
    // One frame turns the dots by 360 / 19, about 18.9 degrees, so frame 19 completes the turn.
    circle.setPose(
        [&dots](int frame) { dots.setRotation(360.0 * frame / McMoreGamesAppBtn::kCircleFrames); });
    return circle;
}

// The title ends at 144 + 580 = 724, just short of the badge at 728.
TextField& addTitle(Sprite& row) {
    auto& title = row.adopt("txtTitle", ui::field({144, 31, 580, 46}, 32));
    title.setFormat({.align = TextAlign::Left});
    return title;
}

Sprite& addBadge(Sprite& row) {
    auto& badge = row.add<Sprite>("featured");
    badge.setPosition(728, 26);
    badge.add<Shape>("", Drawing::file("sdk/new-badge.svg"));
    caption(badge.adopt("txt", ui::field({46, 10, 100, 34}, 21)), LocVORKELT::IDS_TR_NEW);
    return badge;
}

}  // namespace

// Members are initialised in the order of their declaration in the header, whatever the order
// here. Moving one there changes what covers what.
McMoreGamesAppSkin::McMoreGamesAppSkin()
    : cont(addRowContainer(*this)),
      btnClose(addHead(*this)),
      btnUp(addArrow(*this, "btnUp", "up", 150)),
      btnDown(addArrow(*this, "btnDown", "down", 796)) {
    squeezeOntoStage(*this);
}

// `icon_` is added to `ico_`, so `ico_` must stay declared before it.
McMoreGamesAppBtn::McMoreGamesAppBtn()
    : ico_(addCardAndIconHolder(*this)),
      icon_(ico_.add<Bitmap>("icon")),
      loadingCircle_(addLoadingCircle(*this)),
      txtTitle_(addTitle(*this)),
      featured_(addBadge(*this)) {
    auto& install = add<ui::TextButton>("btnInstall", kInstall, ui::kMint, "download");
    caption(install.caption(), LocVORKELT::IDS_TR_INSTALL);
    undoSqueeze(*this);
    setButtonMode(true);
}

// Keeps the pointer, so the game must outlive its use here. An icon that arrives later appears
// only after another call.
void McMoreGamesAppBtn::redrawGameBtn(const GameInfo* game) {
    game_ = game;
    setVisible(game != nullptr);
    txtTitle_.setText(game ? game->title : "");
    featured_.setVisible(game && game->featured != 0);
    redrawGameBtnIcon();
}

void McMoreGamesAppBtn::redrawGameBtnIcon() {
    icon_.setImage(game_ ? game_->icon_bmp : Image());
    // The size is set again after each image, so that artwork of any size fills the 76 by 76 box.
    icon_.setWidth(kIcon.width);
    icon_.setHeight(kIcon.height);
    // A waiting row must not be flattened, since its circle still turns.
    const bool waiting = icon_.image().empty();
    ico_.child<Fill>("skeleton").setVisible(waiting);
    loadingCircle_.setVisible(waiting);
    // A finished row scrolls as one cached picture.
    setFlattened(!waiting);
}

void McMoreGamesAppBtn::showCircleFrame(int frame) {
    if (loadingCircle_.visible()) loadingCircle_.gotoAndStop(frame);
}

}  // namespace qf
