/*
 * Adds pictures to the photo folder as PNG files and reports the outcome as an event. The file is
 * written during the call; only the answer waits for a timer, so the caller can still add its
 * listeners afterwards.
 */
#include "device/camera_roll.h"

#include "device/image_extension.h"
#include "runtime/core/components.h"
#include "runtime/io/files.h"
#include "runtime/time/calendar.h"
#include "runtime/time/scheduler.h"

namespace qf {
namespace {

std::string_view addToAlbum(const Image& picture) {
    const auto* images = findComponent<ImageExtension>();
    // Without an image extension there is no permission to consult, and the picture is written.
    if (images && images->authorisationStatus() != PhotoPermission::Authorised) {
        return CameraRoll::ERROR;
    }
    const File file =
        files().resolve(Place::Pictures, "Picture " + std::to_string(currentTimeMs()) + ".png");
    return file.write(picture.encodePng()) ? CameraRoll::COMPLETE : CameraRoll::IO_ERROR;
}

}  // namespace

CameraRoll* writableCameraRoll() {
    auto* roll = findComponent<CameraRoll>();
    return roll && roll->supportsAddBitmapData() ? roll : nullptr;
}

void FolderCameraRoll::addBitmapData(const Image& picture) {
    const std::string_view answer = addToAlbum(picture);
    // The captured view stays valid until the timer fires, because it refers to one of the class's
    // constants.
    setTimeout(0, {this, [this, answer] { dispatchEvent(answer); }});
}

}  // namespace qf
