/*
 * Lays out one panel in an 800 by 480 design space: a fill, then a card with its medal and
 * translated heading, then the buttons of the chosen kind. Nothing is wired here; the owner finds
 * the buttons by the child names given to them and attaches its own listeners.
 */
#include "game/dialogs/leave_dialog_skin.h"

#include "game/dialogs/dialog_parts.h"
#include "localization/game_texts.h"
#include "ui/widgets.h"

namespace qf {
namespace {

using Texts = LocalizationGAMETITLE;

void addHeading(Sprite& panel, Rgb color, std::string_view icon, std::string_view field,
                std::string_view key) {
    panel.add<Shape>("card", ui::card({170, 62, 460, 230}, color));
    panel.addChild(medal(icon, {400, 72}, 108, color));
    auto& text = panel.adopt(field, ui::field({196, 132, 408, 52}, 29));
    Texts::instance().locText(text, key, 1, true, Texts::CASE_UP_FIRST);
}

void addCaption(ui::TextButton& button, std::string_view key) {
    Texts::instance().locText(button.caption(), key, 1, true, Texts::CASE_UP);
}

}  // namespace

LeaveDialogSkin::LeaveDialogSkin(Kind kind) {
    add<Fill>("", Rect{0, 0, kDesignWidth, kDesignHeight});
    if (kind == Kind::Leave) {
        addHeading(*this, ui::kYellow, "door", "exit", Texts::IDS_TR_EXIT_THE_GAME);
        addCaption(
            add<ui::TextButton>("leaveui_yes", Rect{222, 194, 168, 62}, ui::kCoral, "door", "yes"),
            Texts::IDS_TR_YES);
        // The pair is centred on x = 400, spanning 222 to 390 and 410 to 578.
        addCaption(
            add<ui::TextButton>("leaveui_no", Rect{410, 194, 168, 62}, ui::kMint, "play", "no"),
            Texts::IDS_TR_NO);
    } else {
        addHeading(*this, ui::kLilac, "pause", "resume", Texts::IDS_TR_RESUME_THE_GAME);
        // Reuses the name of the other kind's button, without a clash because an instance builds
        // one kind only.
        addCaption(
            add<ui::TextButton>("leaveui_yes", Rect{316, 194, 168, 62}, ui::kMint, "play", "ok"),
            Texts::IDS_TR_OK);
    }
}

}  // namespace qf
