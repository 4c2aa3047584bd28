/*
 * Holds the photo permission in memory and saves pictures under it. The status starts from the
 * kind of device and a stored yes, then changes through the prompt's buttons or a direct call.
 * Saving checks the status but does not ask for it.
 */
#include "device/image_extension.h"

#include <utility>

#include "runtime/io/store.h"
#include "runtime/time/scheduler.h"
#include "ui/prompt.h"

namespace qf {
namespace {

constexpr std::string_view kAllowedKey = "allowed";

Store& permissionStore() {
    return openStore("photoAuthorisation");
}

}  // namespace

// The refusal a player's no will lead to is fixed here: ShouldExplain on Android, Denied
// elsewhere.
FolderImageExtension::FolderImageExtension(DeviceKind kind)
    : status_(kind == DeviceKind::Desktop || permissionStore().flag(kAllowedKey)
                  ? PhotoPermission::Authorised
                  : PhotoPermission::NotDetermined),
      refusal_(kind == DeviceKind::Android ? PhotoPermission::ShouldExplain
                                           : PhotoPermission::Denied) {}

void FolderImageExtension::requestAuthorisation() {
    // A request made while the prompt is still on the stage adds no second one.
    if (question_ && question_->onStage()) return;
    const auto deny = [this] { setAuthorisationStatus(refusal_); };
    const auto allow = [this] {
        permissionStore().setFlag(kAllowedKey, true);
        setAuthorisationStatus(PhotoPermission::Authorised);
    };
    question_ = &ui::Prompt::show("photoPrompt", "Save pictures?",
                                  "Quillfen would like to add pictures to your photos.",
                                  {{"deny", "Don't allow", "close", {this, deny}},
                                   {"allow", "Allow", "camera", {this, allow}}});
}

void FolderImageExtension::saveToCameraRoll(const Image& photo, const std::string& fileName) {
    // Without permission the file is not touched; that case and a failed write both end in ERROR.
    const bool saved = status_ == PhotoPermission::Authorised &&
                       files().resolve(Place::Pictures, fileName).write(photo.encodePng());
    setTimeout(0, {this, [this, saved] { dispatchEvent(saved ? COMPLETE : ERROR); }});
}

void FolderImageExtension::setAuthorisationStatus(PhotoPermission status) {
    // The new status is in place before the event, so listeners read it at once. Setting the same
    // status again, as a second no does, announces nothing.
    if (std::exchange(status_, status) != status) dispatchEvent(AUTHORISATION_CHANGED);
}

}  // namespace qf
