#pragma once

#include "runtime/qt/content.h"
#include "runtime/text/text_field.h"

namespace qf {

/// The blank edge inside a text field's box.
inline constexpr double kTextGutter = 2;

/// A text field's text, shaped and broken into lines.
class TextLayout : public Content {
public:
    virtual Point textSize() const = 0;
    /// `offset` counts bytes of the UTF-8 text.
    virtual std::optional<Rect> characterBox(std::size_t offset) const = 0;

    bool worthDividing() const override { return false; }
    /// Fonts belong to the thread that loaded them.
    bool paintsOnAnyThread() const override { return false; }
};

std::shared_ptr<const TextLayout> layOutPlainText(const TextField::State& state);
std::shared_ptr<const TextLayout> layOutHtml(const TextField::State& state);

/// The text that a piece of HTML shows, without its markup.
std::string plainTextOf(std::string_view html);

/// Of all that decides how the field looks.
Fingerprint fingerprintOf(const TextField::State& state);

}  // namespace qf
