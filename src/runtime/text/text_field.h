#pragma once

#include "runtime/display/display_object.h"

namespace qf {

class TextLayout;

enum class TextAlign { Left, Center, Right };

/// Any name but "center" and "right" means left.
TextAlign textAlignNamed(std::string_view name);

/// How a text looks. Applying a format leaves the attributes that it does not set as they were.
struct TextFormat {
    /// A family name. "_sans" and names that the system lacks give the game's font.
    std::optional<std::string> font{};
    /// In units of the field. A size of 0 or less shows very small.
    std::optional<int> size{};
    std::optional<Rgb> color{};
    std::optional<bool> bold{};
    std::optional<bool> italic{};
    std::optional<bool> underline{};
    std::optional<TextAlign> align{};

    TextFormat with(const TextFormat& changes) const;
    bool operator==(const TextFormat&) const = default;
};

/// A box of shaped text, in UTF-8, which starts 2 units inside the box's top left corner. A line is
/// 1.25 times the font size high in every script, and "\n" breaks it.
class TextField : public DisplayObject {
public:
    /// A stretch of the text with a format of its own; the offsets count bytes.
    struct Span {
        std::size_t begin;
        std::size_t end;
        TextFormat format;
    };

    /// All that a layout depends on.
    struct State {
        Point box;
        std::string text;
        std::string html;
        std::string styleSheet;
        TextFormat format;
        std::optional<Span> span;
        bool wordWrap = false;
    };

    /// The field stands at the box's corner. What the format leaves unset is black, size 12, left.
    explicit TextField(const Rect& box = {0, 0, 100, 100}, const TextFormat& format = {});

    /// What the field shows, without markup.
    const std::string& text() const { return state_.text; }
    void setText(std::string_view text);
    /// HTML is always wrapped to the box, and reduced to what `htmlSubset` lets through.
    void setHtmlText(std::string_view html);
    /// CSS for the HTML.
    void setStyleSheet(std::string_view css);

    /// The format of the whole text, which a new text keeps. Size and colour are always set.
    const TextFormat& format() const { return state_.format; }
    void setFormat(const TextFormat& changes);
    /// Gives one stretch of a plain text a format of its own, until the text changes.
    void setFormat(const TextFormat& changes, std::size_t begin, std::size_t end);
    void setWordWrap(bool wrap);

    /// The extent of the laid-out text, in the field's own units.
    double textWidth() const;
    double textHeight() const;
    /// The box of the character of a plain text that starts at this byte; none when it is past the
    /// end or on a line below the field.
    std::optional<Rect> charBoundaries(std::size_t offset) const;

    /// These resize the box and leave the scale alone.
    void setWidth(double width) override;
    void setHeight(double height) override;

    bool isInteractive() const override { return true; }
    std::shared_ptr<const Content> content() const override;

protected:
    Rect unmaskedBounds() const override { return {0, 0, state_.box.x, state_.box.y}; }

private:
    const TextLayout& layout() const;
    void resize(double& side, double length);
    void changed();

    State state_;
    mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace qf
