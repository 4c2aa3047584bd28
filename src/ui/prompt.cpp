#include "ui/prompt.h"

#include <algorithm>

#include "runtime/display/stage.h"
#include "ui/widgets.h"

namespace qf::ui {
namespace {

constexpr double kNarrowest = 800;
constexpr double kMargin = 48;
constexpr double kGap = 22;
constexpr double kButtonHeight = 80;
constexpr double kWidestButton = 320;

/// A wrapped text as wide as the card's inside and as high as it needs to be.
std::shared_ptr<TextField> paragraph(std::string_view text, int fontSize, double cardWidth) {
    const double inside = cardWidth - 2 * kMargin;
    auto shown = label(text, {(kStageWidth - inside) / 2, 0, inside, kStageHeight}, fontSize);
    shown->setHeight(shown->textHeight() + 4);
    return shown;
}

}  // namespace

Prompt& Prompt::show(std::string_view name, std::string_view title, std::string_view message,
                     const std::vector<Choice>& choices) {
    return stage().add<Prompt>(name, title, message, choices);
}

Prompt::Prompt(std::string_view title, std::string_view message,
               const std::vector<Choice>& choices) {
    const double row = static_cast<double>(choices.size()) * (kWidestButton + kGap) - kGap;
    const double width = std::clamp<double>(row + 2 * kMargin, kNarrowest, kStageWidth);
    const auto heading = paragraph(title, 36, width);
    const auto body = paragraph(message, 26, width);
    const double height =
        heading->height() + body->height() + kButtonHeight + 2 * (kGap + kMargin) + kGap / 2;
    const Rect area{(kStageWidth - width) / 2, (kStageHeight - height) / 2, width, height};
    add<Shape>("card", card(area, kSky));
    adopt("title", heading).setY(area.y + kMargin);
    adopt("message", body).setY(heading->y() + heading->height() + kGap);
    addButtons({body->x(), area.bottom() - kMargin - kButtonHeight, body->width(), kButtonHeight},
               choices);
}

void Prompt::addButtons(const Rect& row, const std::vector<Choice>& choices) {
    const auto count = static_cast<double>(choices.size());
    const double pitch = std::min((row.width + kGap) / count, kWidestButton + kGap);
    Rect box{row.centre().x - (count * pitch - kGap) / 2, row.y, pitch - kGap, row.height};
    for (const Choice& choice : choices) {
        const auto choose = [this, chosen = choice.chosen] {
            removeFromParent();
            chosen();
        };
        add<TextButton>(choice.name, box, kSky, choice.icon)
            .withCaption(choice.caption)
            .addEventListener(MouseEvent::CLICK, {this, choose});
        box.x += pitch;
    }
}

}  // namespace qf::ui
