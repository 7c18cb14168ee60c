#pragma once

#include "platform/display/Orientation.h"
#include "weapons/common/gun/GunOptions.h"
#include "weapons/common/stage/StageOption.h"

namespace armavox {

class SettingsStore;

/// The choices in a stage's menu, stored or only being tried.
struct StageSettings {
    // Shared by all stages.
    bool showHints = true;
    bool dimGear = false;
    bool leftyFlip = false;
    Orientation rotate180 = Orientation::rotatedRight;

    /// Which of the weapon's own options are on.
    StageOptionSet chosen;

    static StageSettings read(const SettingsStore& store, const StageKeys& keys);
    void write(SettingsStore& store, const StageKeys& keys) const;
    /// Sets the gun's field for each option that the stage offers, and no other.
    void applyTo(GunOptions& options, const StageKeys& keys) const;
};

} // namespace armavox
