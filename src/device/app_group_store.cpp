/*
 * Gives the game a single object for the group's shared values, which passes reads, writes and
 * removals on to the extension. Without the extension, reads give nothing, writes give false and
 * removals do nothing. The enabled flag is for callers to consult: it holds nothing back here.
 */
#include "device/app_group_store.h"

#include "runtime/core/application.h"
#include "runtime/core/components.h"
#include "runtime/core/settings.h"
#include "runtime/core/strings.h"

namespace qf {

bool isAppleDevice() {
    // Part of the name is enough, so "Quillfen iOS" counts and "Quillfen Android" does not.
    const std::string& manufacturer = application().system.manufacturer;
    return contains(manufacturer, "Mac") || contains(manufacturer, "iOS");
}

void AppGroup::init() {
    if (!findComponent<AppGroup>()) create();
}

AppGroup::AppGroup(const Marker* marker)
    : Singleton(marker), extension_(findComponent<AppGroupExtension>()) {
    if (!extension_) return;
    // The listener has to come before setup(), since StandInAppGroup announces INITIALISED during
    // that call.
    extension_->addEventListener(AppGroupExtension::INITIALISED,
                                 {this, [this] { enabled_ = isAppleDevice(); }});
    extension_->setup(setting("app_group_code"), GROUP_IDENTIFIER,
                      AppGroupExtension::CONTENT_PROVIDER);
}

std::optional<std::string> AppGroup::getKeyValue(std::string_view key) const {
    return extension_ ? extension_->value(key) : std::nullopt;
}

bool AppGroup::setKeyValue(std::string_view key, std::string_view val) {
    return extension_ && extension_->setValue(key, val);
}

void AppGroup::RemoveKeyValue(std::string_view key) {
    if (extension_) extension_->remove(key);
}

void AppGroup::RemoveAll() {
    if (extension_) extension_->removeAll();
}

}  // namespace qf
