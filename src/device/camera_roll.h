#pragma once

#include "runtime/display/image.h"

namespace qf {

/// The device's photo album, as the runtime offers it.
class CameraRoll : public EventDispatcher {
public:
    static constexpr std::string_view kComponentName = "CameraRoll";
    static constexpr std::string_view COMPLETE = "complete";
    /// The album refused the picture.
    static constexpr std::string_view ERROR = "error";
    /// The picture could not be written.
    static constexpr std::string_view IO_ERROR = "ioError";

    virtual bool supportsAddBitmapData() const { return true; }
    /// Answers later, with one of the three events.
    virtual void addBitmapData(const Image& picture) = 0;
};

/// The camera roll, if the device has one that takes pictures.
CameraRoll* writableCameraRoll();

/// Keeps the album as PNG files in the photo folder, as far as the photo permission allows.
class FolderCameraRoll : public CameraRoll {
public:
    void addBitmapData(const Image& picture) override;
};

}  // namespace qf
