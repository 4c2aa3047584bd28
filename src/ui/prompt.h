#pragma once

#include "ui/system_overlay.h"

namespace qf::ui {

/// Stands in for a dialog of the system: a title, a message and a row of equal buttons, any of
/// which closes it.
class Prompt : public SystemOverlay {
public:
    struct Choice {
        /// The button's instance name.
        std::string name;
        std::string caption;
        /// May be empty.
        std::string icon;
        /// Runs once the prompt has left the stage.
        Callback chosen;
    };

    /// Puts a prompt of that instance name on the stage.
    static Prompt& show(std::string_view name, std::string_view title, std::string_view message,
                        const std::vector<Choice>& choices);

    Prompt(std::string_view title, std::string_view message, const std::vector<Choice>& choices);

private:
    void addButtons(const Rect& row, const std::vector<Choice>& choices);
};

}  // namespace qf::ui
