/*
 * Builds a modal card with a message and two closing buttons, and reaches the holder that shows it
 * through the component registry. The holder owns its dialog, so closing only detaches it and the
 * same instance can be shown again.
 */
#include "game/dialogs/no_network.h"

#include "game/dialogs/dialog_parts.h"
#include "localization/game_texts.h"
#include "runtime/display/stage.h"
#include "ui/widgets.h"

namespace qf {
namespace {

constexpr Rect kCard{0, 0, 600, 400};

/// A table made for this dialog comes before the game's.
void translate(TextField& field, std::string_view key, int maxLine) {
    auto* table = findComponent<Localization>("TranslateClass");
    // Decided for each text apart: a table that lacks this key, or has it empty, gives way to the
    // game's table for this field only.
    if (!table || table->getTxt(key).value_or("").empty()) {
        table = &LocalizationGAMETITLE::instance();
    }
    table->locText(field, key, maxLine, true, Localization::CASE_UP);
}

}  // namespace

NNetworkDialog::NNetworkDialog() {
    setName("NNetworkDialogMc");
    setPosition((kStageWidth - kCard.width) / 2, (kStageHeight - kCard.height) / 2);
    add<Shape>("card", ui::card(kCard, ui::kSky));
    addChild(medal("no-network", {300, 40}, 170, ui::kSky));
    auto& message = adopt("text_label", ui::field({50, 136, 500, 124}, 32));
    auto& ok =
        add<ui::TextButton>("okBtn", Rect{190, 272, 220, 84}, ui::kMint, "check", "ok_label");
    auto& close = add<ui::IconButton>("closeBtn", Rect{546, -20, 72, 72}, ui::kCoral, "close");
    makeModal(*this);

    const Listener remove{this, &NNetworkDialog::removeFromParent};
    ok.addEventListener(MouseEvent::MOUSE_DOWN, remove);
    close.addEventListener(MouseEvent::MOUSE_DOWN, remove);
    translate(message, GameTextKeys::IDS_TR_NETWORK_CONNECTION_FAILED, 5);
    translate(ok.caption(), GameTextKeys::IDS_TR_OK, 1);
}

NNetwork& NNetwork::make(Sprite& container) {
    return provideComponent(std::make_shared<NNetwork>(container));
}

NNetwork* NNetwork::INS() {
    return findComponent<NNetwork>();
}

void NNetwork::showDialog() {
    // The container is held weakly and not kept alive from here; once that reference is empty, the
    // call does nothing.
    if (container_) container_->addChild(dialog_);
}

}  // namespace qf
