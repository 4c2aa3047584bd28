/*
 * Makes the program look like a chosen kind of device: one function writes the platform's strings,
 * the other provides the components that such a device has. Both need the same kind, because
 * isAppleDevice() judges by the manufacturer's name while the choice of components follows the
 * kind.
 */
#include "device/device.h"

#include "device/advertising_id.h"
#include "device/app_group_extension.h"
#include "device/application_extension.h"
#include "device/camera_roll.h"
#include "device/consent_service.h"
#include "device/device_plugin.h"
#include "device/image_extension.h"
#include "device/network_info.h"
#include "device/samples/sample_ad_network.h"
#include "device/save_file_dialog.h"
#include "device/stage_rater.h"
#include "device/wallpaper_manager.h"
#include "runtime/core/components.h"
#include "runtime/core/settings.h"

namespace qf {

// A desktop keeps whatever the system information already holds.
void describeDevice(DeviceKind kind, SystemInfo& system) {
    if (kind == DeviceKind::Android) {
        system.runtimeVersion = "AND 1,0";
        system.manufacturer = "Quillfen Android";
    } else if (kind == DeviceKind::Ios) {
        system.runtimeVersion = "IOS 1,0";
        // The name has to contain "iOS", which isAppleDevice() looks for.
        system.manufacturer = "Quillfen iOS";
    }
}

void installExtensions(DeviceKind kind) {
    provideComponent(std::make_shared<HostNetworkInfo>());
    provideComponent(std::make_shared<FolderCameraRoll>());
    provideComponent(std::make_shared<FolderImageExtension>(kind));
    provideComponent(std::make_shared<StageRater>(kind));
    if (kind == DeviceKind::Desktop) provideComponent(makeSaveFileDialog());
    if (kind == DeviceKind::Android) provideComponent(std::make_shared<FolderWallpaperManager>());
    provideComponent(std::make_shared<HostApplicationExtension>());
    // AppGroup looks this up just once, in its constructor, so it has to be provided before
    // AppGroup::init() runs.
    provideComponent(std::make_shared<StandInAppGroup>());
    provideComponent(std::make_shared<StandInDevicePlugin>());
    // The two come as a pair; any other text of the setting leaves both out.
    if (setting("ads") == "on") {
        provideComponent(std::make_shared<SampleAdNetwork>());
        provideComponent(std::make_shared<SampleConsentService>());
    }
    if (kind != DeviceKind::Desktop) {
        // Until the player answers a prompt, Android counts as Authorised and gives an identifier
        // unasked, while iOS gives none.
        provideComponent(std::make_shared<SampleAdvertisingId>(
            kind == DeviceKind::Ios ? TrackingStatus::NotDetermined : TrackingStatus::Authorised));
    }
}

}  // namespace qf
