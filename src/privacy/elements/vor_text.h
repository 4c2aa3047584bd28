#pragma once

#include "privacy/elements/link_markup.h"
#include "privacy/elements/vor_ef.h"

namespace qf {

class VorButton;

/// The "txt" element: a wrapped text with at most one link.
class VorText : public VorEf {
public:
    VorText();

    void setText(std::string_view text);
    /// Changes the base format and applies all of it to the whole text, the link included.
    void restyle(const TextFormat& changes);
    /// Takes a number written as text. Any other text is black.
    void setColor(std::string_view color);

    double width() const override { return tf_.width(); }
    double height() const override { return tf_.height(); }
    void setWidth(double width) override;
    void setHeight(double height) override;

private:
    void placeLinkButton(const script::LinkedText& link);

    TextField& tf_;
    /// Lies unseen over the link. The first link with commands makes it.
    VorButton* btn_ = nullptr;
    TextFormat base_{.font = "_sans", .bold = true};
};

}  // namespace qf
