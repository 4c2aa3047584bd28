#pragma once

#include "runtime/text/text_field.h"
#include "ui/style.h"

namespace qf::ui {

/// The icon assets/art/icons/NAME.svg, centred on a point.
std::shared_ptr<Shape> icon(std::string_view name, Point centre, double size = 48);

/// A field for bold ink text, centred across its box, that lets presses through.
std::shared_ptr<TextField> field(const Rect& box, int fontSize);

/// Such a field showing a fixed text, wrapped, and centred in the box both ways.
std::shared_ptr<TextField> label(std::string_view text, const Rect& box, int fontSize);

/// Dims the whole stage and swallows presses. It lies at the stage's origin.
std::shared_ptr<Fill> modalBacking();

/// A button that fills a box and shows an icon in its middle.
class IconButton : public Button {
public:
    IconButton(const Rect& box, Rgb fill, std::string_view iconName);
};

/// A button that fills a box, with an icon at its left unless the name is empty, and beside it an
/// empty field for the caption.
class TextButton : public Button {
public:
    TextButton(const Rect& box, Rgb fill, std::string_view iconName,
               std::string_view fieldName = "txt");

    TextField& caption() const { return *caption_; }
    /// Shows a fixed text on one line, centred, and smaller if it has to be.
    TextButton& withCaption(std::string_view text);

private:
    TextField* caption_;
    double middle_;
};

}  // namespace qf::ui
