#pragma once

#include "runtime/display/sprite.h"
#include "runtime/text/text_field.h"

namespace qf {

/// The screen that shows the privacy text, which scrolls by dragging. Its origin is its middle.
class McPolicy : public Sprite {
public:
    McPolicy();

    /// Puts the screen on top of the stage.
    void show();
    void hide();

    /// Shows one large line in the middle.
    void setMessage(std::string_view message);
    /// Shows a page from its top.
    void setPage(std::string_view html);

private:
    void press(MouseEvent& event);
    void release();
    void drag();
    void scrollTo(double y);

    TextField* txt_;
    DisplayObject* btnScroll_;
    DisplayObject* btnClose_;
    /// The text's y when it is scrolled to its end.
    int txtYm_ = 0;
    double lastMouseY_ = 0;
};

}  // namespace qf
