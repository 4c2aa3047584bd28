#pragma once

#include "localization/localization.h"
#include "localization/text_keys.h"
#include "runtime/core/components.h"

namespace qf {

/// The texts of the SDK's promotion panels.
class LocVORKELT : public LocalizationVor, public SdkTextKeys {
public:
    static constexpr std::string_view kComponentName = "LocVORKELT";

    LocVORKELT() { loadTable(kComponentName); }

    /// The run's table, made on first use.
    static LocVORKELT& instance() { return sharedComponent<LocVORKELT>(); }
    static LocVORKELT& INS() { return instance(); }
};

}  // namespace qf
