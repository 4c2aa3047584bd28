#pragma once

#include "runtime/io/json.h"
#include "sdk/interstitial/pic_loader.h"

namespace qf {

/// The picture or text that an entry of a template's `additional_elements` describes, placed
/// against the advert's frame. Null for an entry of any other type.
std::shared_ptr<DisplayObject> makeAdditionalElement(const Json& entry, const Rect& frame,
                                                     PicLoader& pictures);

}  // namespace qf
