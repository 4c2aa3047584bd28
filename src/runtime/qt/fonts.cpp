#include "runtime/qt/fonts.h"

#include <algorithm>

#include "runtime/qt/convert.h"

namespace qf {
namespace {

constexpr int kSmallestSize = 4;
constexpr int kLargestSize = 512;

bool isDevanagari(QChar character) {
    return character.script() == QChar::Script_Devanagari;
}

}  // namespace

QFont fontOf(const TextFormat& format, QStringView text) {
    QStringList families{"Comfortaa",
                         "Noto Sans",
                         "Noto Sans Arabic",
                         "Noto Sans Thai",
                         "Noto Sans Devanagari",
                         "WenQuanYi Micro Hei"};
    // Qt complains on standard error of every family that it tries in vain for this script.
    if (std::ranges::any_of(text, isDevanagari)) families.prepend("Noto Sans Devanagari");
    const std::string own = format.font.value_or("");
    if (!own.empty() && !own.starts_with('_')) families.prepend(toQt(own));

    QFont font(families);
    font.setPixelSize(std::clamp(format.size.value_or(0), kSmallestSize, kLargestSize));
    font.setBold(format.bold.value_or(false));
    font.setItalic(format.italic.value_or(false));
    font.setUnderline(format.underline.value_or(false));
    // Without hinting a text has the same measures at every scale of the stage.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

}  // namespace qf
