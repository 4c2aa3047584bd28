#pragma once

#include "runtime/display/button.h"

namespace qf {

class MainClip;

/// The preloader's `bar_content`: the logo, the bar and its captions, the same on both its frames.
class PreloaderContent : public MovieClip {
public:
    PreloaderContent();
};

/// Frame 1 shows the music on, frame 2 off.
class MusicButton : public Button {
public:
    MusicButton();
};

/// Waits four frames and then starts the menu's intro.
class TitleIntroClip : public MovieClip {
public:
    explicit TitleIntroClip(MainClip& main);
};

/// Played from frame 2, it shows that a slot was overwritten and blocks presses meanwhile.
class InputBlockerClip : public MovieClip {
public:
    explicit InputBlockerClip(MainClip& main);
};

/// Takes the one language chooser from wherever it was shown before.
class LanguageChooserHost : public MovieClip {
public:
    LanguageChooserHost();
};

/// Asks the boot object for the privacy corner menu.
class PrivacyButtonHost : public MovieClip {
public:
    PrivacyButtonHost();
};

}  // namespace qf
