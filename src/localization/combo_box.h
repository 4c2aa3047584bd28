#pragma once

#include "localization/chooser_clips.h"
#include "localization/text_writer.h"
#include "runtime/display/shape.h"

namespace qf {

/// The language chooser. Its origin is the top left corner of its face; while the pointer is over
/// it, a grid of flags, each named after its icon label, stands above the face.
class McComboBox : public LocComboBoxMc {
public:
    enum class Alignment { Left, Center };
    using Pick = Bound<const LocLanguage&>;

    McComboBox(TextWriter& loc, Pick changeLang, int flagColumnNum, Alignment alignment);

    /// Adds a language's button. The language must live as long as `changeLang` has an owner.
    void addLang(const LocLanguage& lang);
    /// Shows a language on the face.
    void redrawChosenLang(const LocLanguage& lang);

private:
    void tick();
    void pick(const LocLanguage& lang);

    TextWriter& loc_;
    Pick eventChangeLang_;
    int flagColumnNum_;
    Alignment alignment_;
    std::shared_ptr<Sprite> selectPopUp_ = std::make_shared<Sprite>();
    /// The card behind the grid and the face, which leaves the pointer no gap between them.
    Shape& backing_ = selectPopUp_->add<Shape>("backing");
    Rect covered_{0, 0, kWidth, kHeight};
    std::vector<LocBtnMc*> arrBtn_;
    /// Whether the pointer is over any part of the chooser.
    bool selectPopUpShow_ = false;
};

}  // namespace qf
