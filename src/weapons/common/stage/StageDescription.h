#pragma once

#include "weapons/common/panel/AccessoryPanel.h"
#include "weapons/common/stage/StageOption.h"
#include "weapons/common/stage/StatusLights.h"

namespace armavox {

enum class Zoom { in, out };

/// The zoom that a turn leads to.
constexpr Zoom otherThan(Zoom zoom) {
    return zoom == Zoom::in ? Zoom::out : Zoom::in;
}

/// A caption of the menu's art that stands in for an option's usual one.
struct OptionLabel {
    StageOption option;
    std::string_view caption;
};

/// All that tells one weapon's stage from another's.
struct StageDescription {
    GunMaker makeGun = nullptr;
    std::string_view gunName; ///< of its instance on the stage

    int capacity = 0;        ///< 0: the weapon counts its ammunition itself
    int largestCapacity = 0; ///< where the panel offers a larger magazine

    Zoom opens = Zoom::out;
    /// The default placements: where the gun's origin stands, and the size of its placement box.
    Rect zoomedIn;
    Rect zoomedOut;

    std::vector<Light> lights;
    double lightsX = 515.05;
    std::optional<double> lightsY;           ///< unless it is just above the banner
    std::optional<double> leftHandedLightsX; ///< where the left-handed buttons would cover `lightsX`

    std::vector<OptionLabel> labels;
    bool performanceNote = false; ///< stands in the menu where the flicker row is hidden

    /// Lettered parts that must read the right way round on a mirrored gun.
    std::vector<std::string_view> mirroredBack;
    std::optional<PanelDescription> panel;
};

} // namespace armavox
