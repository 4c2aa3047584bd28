/*
 * Answers questions about the installed application: texts come from the defaults store, the
 * device id is a lasting identifier, and the files path is built from a setting.
 */
#include "device/application_extension.h"

#include "device/stand_in.h"
#include "runtime/core/settings.h"

namespace qf {

Store& applicationDefaults() {
    return openStore("applicationDefaults");
}

std::string HostApplicationExtension::defaultText(std::string_view key) const {
    return applicationDefaults().text(key).value_or("");
}

std::string HostApplicationExtension::deviceUniqueId() const {
    return lastingIdentifier("device");
}

std::string HostApplicationExtension::externalFilesDir() const {
    // With the identifier "demo" the last directories are apps, demo and files.
    const std::string path = "apps/" + setting("application_id") + "/files";
    return files().resolve(Place::User, path).nativePath().string();
}

}  // namespace qf
