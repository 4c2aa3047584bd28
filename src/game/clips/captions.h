#pragma once

#include "localization/game_texts.h"
#include "ui/widgets.h"

namespace qf {

/// A text of the game's table that is written in capitals when its clip is first shown.
struct Caption {
    std::string_view key;
    /// The name of its text field.
    std::string_view field;
    int lines = 2;
    /// Showing it turns the hand cursor on over the whole main clip.
    bool buttonMode = true;
};

namespace captions {

using Texts = LocalizationGAMETITLE;

inline constexpr Caption kPlay{Texts::IDS_TR_PLAY, "txt"};
inline constexpr Caption kMoreGames{Texts::IDS_TR_MORE_GAMES, "next_txt", 3};
inline constexpr Caption kNext{Texts::IDS_TR_NEXT, "next_txt"};
inline constexpr Caption kBack{Texts::IDS_TR_BACK, "next_txt"};
inline constexpr Caption kShow{Texts::IDS_TR_SHOW, "next_txt"};
inline constexpr Caption kReset{Texts::IDS_TR_RESET, "next_txt"};
inline constexpr Caption kReplay{Texts::IDS_TR_REPLAY, "next_txt"};
inline constexpr Caption kSave{Texts::IDS_TR_SAVE, "next_txt"};
inline constexpr Caption kLoad{Texts::IDS_TR_LOAD, "next_txt"};
inline constexpr Caption kChooseLevel{Texts::IDS_TR_CHOOSE_LEVEL, "txt"};
inline constexpr Caption kOk{Texts::IDS_TR_OK, "txt"};
inline constexpr Caption kYes{Texts::IDS_TR_YES, "txt", 2, false};
inline constexpr Caption kNo{Texts::IDS_TR_NO, "txt", 2, false};
inline constexpr Caption kChooseASlot{Texts::IDS_TR_CHOOSE_A_SLOT, "txt", 2, false};
inline constexpr Caption kOverwrite{Texts::IDS_TR_OVERWRITE, "txt", 2, false};

}  // namespace captions

/// Writes a caption into the clip's field of that name. The clip must be inside the main clip.
void writeCaption(Sprite& clip, const Caption& caption);

/// A heading.
class CaptionClip : public MovieClip {
public:
    CaptionClip(const Caption& caption, const Rect& box, int fontSize);
};

/// A button with an icon and a caption.
class CaptionButton : public ui::TextButton {
public:
    CaptionButton(const Rect& box, Rgb fill, std::string_view iconName, const Caption& caption);
};

/// Adds `yes_btn` and `no_btn` to a question, side by side around a point.
void addAnswerButtons(Sprite& question, Point centre);

}  // namespace qf
