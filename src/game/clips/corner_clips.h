#pragma once

#include "runtime/display/button.h"

namespace qf {

/// Frame 1 shows the music on, frame 2 off.
class MusicButton : public Button {
public:
    MusicButton();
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
