#pragma once

#include "runtime/core/settings.h"
#include "runtime/core/strings.h"

namespace qf {

/// The addresses on the SDK's server.
struct Path {
    static const std::string& vorkeltURL() { return setting("sdk_url"); }

    /// What every route is appended to.
    static std::string url() { return vorkeltURL() + "index.php?r="; }

    /// A banner's icon or background.
    static std::string icon(std::string_view id) {
        std::vector<std::string> steps = split(id, '/');
        for (std::string& step : steps) step = percentEncoded(step);
        return vorkeltURL() + "images/uploads/" + join(steps, "/");
    }
};

}  // namespace qf
