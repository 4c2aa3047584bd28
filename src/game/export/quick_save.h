#pragma once

#include "runtime/core/tracked.h"

namespace qf {

class MainClip;

/// The two buttons of the girl's face page that keep her parts and backdrop in one file.
class QuickSave : public Tracked {
public:
    explicit QuickSave(MainClip& main) : main_(main) {}

    /// Starts the exporter, which holds the file, and wires the buttons.
    void enterPage();

private:
    void onSaveBtn();
    void onLoadBtn();

    MainClip& main_;
};

}  // namespace qf
