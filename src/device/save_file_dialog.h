#pragma once

#include <memory>
#include <string>

#include "runtime/core/events.h"

namespace qf {

/// The desktop's "save as" dialog. The game goes on while it is open.
class SaveFileDialog : public EventDispatcher {
public:
    static constexpr std::string_view kComponentName = "SaveFileDialog";
    /// The file that the player chose could not be written.
    static constexpr std::string_view IO_ERROR = "ioError";

    /// Asks where the JPEG bytes should go and writes them there, unless the player cancels.
    virtual void save(std::string jpeg, const std::string& defaultName) = 0;
    /// While it is, the dialog has the focus although the player has not left the game.
    virtual bool isOpen() const = 0;
};

/// Whether the run's save dialog is open. It is modal: meanwhile the game hears no presses, and its
/// window's loss of focus is no pause.
bool saveDialogIsOpen();

/// The window system's dialog, opening on the photo folder. Where the game runs off screen, a
/// stand-in that accepts the offered name.
std::shared_ptr<SaveFileDialog> makeSaveFileDialog();

}  // namespace qf
