#pragma once

#include <map>

#include "runtime/display/image.h"
#include "runtime/display/sprite.h"

namespace qf {

/// The catalogue of the pictures that a script can name, from assets/art/privacy.
class VorPicBase : public Tracked {
public:
    static constexpr std::string_view kComponentName = "VorPicBase";

    static VorPicBase& INS();

    /// Empty for a name outside the catalogue.
    Image getPic(std::string_view name);
    /// A new clip; null for a name outside the catalogue.
    static std::shared_ptr<Sprite> getVec(std::string_view name);

private:
    std::map<std::string_view, Image> dicPic_;
};

}  // namespace qf
