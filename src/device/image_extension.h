#pragma once

#include "device/device.h"
#include "runtime/display/image.h"

namespace qf {

enum class PhotoPermission {
    NotDetermined,
    Authorised,
    Denied,
    Restricted,
    /// The system wants the application to explain itself before it asks again.
    ShouldExplain,
    Unknown
};

/// The image extension, which holds the photo permission and saves named photos.
class ImageExtension : public EventDispatcher {
public:
    static constexpr std::string_view kComponentName = "ImageExtension";
    static constexpr std::string_view AUTHORISATION_CHANGED = "authorisationChanged";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view ERROR = "error";

    virtual PhotoPermission authorisationStatus() const = 0;
    /// Asks the player, whose answer comes as AUTHORISATION_CHANGED.
    virtual void requestAuthorisation() = 0;
    /// Saves PNG data under that name, whatever its ending. Answers later with COMPLETE or ERROR.
    virtual void saveToCameraRoll(const Image& photo, const std::string& fileName) = 0;
};

/// Saves into the photo folder. A desktop needs no permission; a phone asks on the stage. Only a
/// yes outlives the run, since there are no system settings in which to take a no back.
class FolderImageExtension : public ImageExtension {
public:
    explicit FolderImageExtension(DeviceKind kind);

    PhotoPermission authorisationStatus() const override { return status_; }
    void requestAuthorisation() override;
    void saveToCameraRoll(const Image& photo, const std::string& fileName) override;

    /// Changes the permission as the system's settings would.
    void setAuthorisationStatus(PhotoPermission status);

private:
    PhotoPermission status_;
    PhotoPermission refusal_;
    Weak<DisplayObject> question_;
};

}  // namespace qf
