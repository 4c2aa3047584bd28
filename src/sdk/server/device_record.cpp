#include "sdk/server/device_record.h"

#include "privacy/advert_consent.h"
#include "privacy/boot_up.h"
#include "runtime/core/strings.h"
#include "runtime/io/json.h"
#include "runtime/io/store.h"
#include "sdk/native_bridge.h"
#include "sdk/sdk_log.h"

namespace qf {
namespace {

using Id = std::optional<std::string>;

constexpr std::string_view kStore = "VorKelt_data";
constexpr std::string_view kKey = "UDID";

void save(const Id& id) {
    Store& store = openStore(kStore);
    store.setValue(kKey, id ? Json(*id) : Json());
    store.flush();
}

std::string vendorId() {
    try {
        return extension::Vorkelt::service().uniqueId();
    } catch (const std::exception&) {
        return {};
    }
}

void logIds(const Id& udid) {
    const BootUp& boot = BootUp::instance();
    SdkLog::debugLog("Advertiser Id : " + boot.advertiserId().value_or("null"));
    SdkLog::debugLog("Device Id : " + vendorId());
    SdkLog::debugLog("UDID : " + udid.value_or("null"));
    SdkLog::debugLog("IBA : " + flagText(boot.isIBA()));
}

}  // namespace

bool updateDeviceRecord() {
    const Id trackingId = AdvertConsent::instance().getTrackingId();
    const bool mayStore = AdvertConsent::instance().storageSupported();
    const bool install = mayStore && !openStore(kStore).has(kKey);
    if (install) {
        save(trackingId);
        SdkLog::log("Registered Device");
    }
    Id udid = mayStore ? openStore(kStore).text(kKey) : std::nullopt;
    logIds(udid);
    if (mayStore && udid != trackingId) {
        udid = trackingId;
        save(udid);
    }
    SdkLog::debugLog("UDID AFTER : " + udid.value_or("null"));
    return install;
}

}  // namespace qf
