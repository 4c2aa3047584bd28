#pragma once

#include "localization/localization.h"
#include "localization/text_keys.h"
#include "runtime/core/components.h"

namespace qf {

/// The game's text table, which owns the language chooser.
class LocalizationGAMETITLE : public Localization, public GameTextKeys {
public:
    static constexpr std::string_view kComponentName = "LocalizationGAMETITLE";

    LocalizationGAMETITLE() : Localization(2, MENU_ALIGNMENT_LEFT) { loadTable(kComponentName); }

    /// The run's table, made on first use.
    static LocalizationGAMETITLE& instance() { return sharedComponent<LocalizationGAMETITLE>(); }
    static LocalizationGAMETITLE& INS() { return instance(); }
};

}  // namespace qf
