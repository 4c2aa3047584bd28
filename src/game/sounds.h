#pragma once

#include <memory>
#include <string_view>

#include "runtime/core/tracked.h"
#include "runtime/sound/mixer.h"

namespace qf {

class MainClip;

// The sound effects, by their files in assets/sound.
inline constexpr std::string_view click1_snd = "click1";
/// A part or a colour lands on the figure.
inline constexpr std::string_view Tan1_snd = "Tan1";
inline constexpr std::string_view surprice_snd = "surprice";
inline constexpr std::string_view camerasound = "camera";
/// A nudge, or the end of a drag.
inline constexpr std::string_view rotate_snd = "swipe_fn";

/// The music, the sound switch and its button.
class Sounds : public Tracked {
public:
    explicit Sounds(MainClip& main) : main_(main) {}

    /// Plays an effect while the sound switch is on.
    void play(std::string_view effect) const;
    void rotate_sound() const { play(rotate_snd); }
    /// Plays the button sound, which ignores the switch.
    static void onBtnSfx();

    /// Turns the switch on and starts the music.
    void startMusic();
    /// Wires the music button.
    void initC();

    /// Silences the music while something covers the game, or lets it follow the switch again.
    void activateSound(bool activate);
    /// 0 before the music has started.
    double musicVolume() const { return myChannel_ ? myChannel_->volume : 0; }

private:
    void mouseClick();
    void showSwitch();

    MainClip& main_;
    /// The sound switch.
    bool sf_ = false;
    std::shared_ptr<SoundChannel> myChannel_;
};

}  // namespace qf
