#pragma once

#include "privacy/elements/pictures.h"
#include "privacy/elements/vor_text.h"

namespace qf {

/// The "btn" element: a label on a picture.
class VorButton : public VorEf {
public:
    static constexpr int DFL_SIZE = 36;

    VorButton();

    /// Makes the button an unseen area that runs a link's commands.
    void becomeLink(const Rect& area, std::string_view commands);

private:
    void setTextSize(int size);
    void lighten(double offset);

    VorPicture& bg_;
    VorText& txt_;
    /// How much higher the label's box is than its font size.
    int adt_ = 10;
};

}  // namespace qf
