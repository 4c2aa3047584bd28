#pragma once

#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

namespace qf {

/// A flag that fills a box, with a frame for each language's icon label and the stand-by flag.
class FlagClip : public MovieClip {
public:
    static constexpr std::string_view kStandBy = "gg";

    explicit FlagClip(const Rect& box);
};

/// One language in the chooser's grid. Frame 2 shows it under the pointer.
class LocBtnMc : public MovieClip {
public:
    static constexpr double kWidth = 124;
    static constexpr double kHeight = 23;

    LocBtnMc();

    FlagClip* flag;
    TextField* txt;
    /// Takes the pointer for the whole button.
    Sprite* msk;
};

/// The chooser's face: the current flag and name. Frame 2 shows it open.
class LocComboBoxMc : public MovieClip {
public:
    static constexpr double kWidth = 150;
    static constexpr double kHeight = 32;

    LocComboBoxMc();

protected:
    FlagClip* flag_;
    TextField* txt_;
};

}  // namespace qf
