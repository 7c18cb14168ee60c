#include "weapons/common/stage/StageOption.h"

#include <array>

namespace armavox {

std::string StageKeys::key(std::string_view name) const {
    return std::string(name).append(suffix).append("Data");
}

std::string StageKeys::key(StageOption option) const {
    constexpr std::array<std::string_view, stageOptionCount> names{
        "unlimitedAmmo",    "simulateJams",     "autoReload",        "smokeEffects",       "useAccelerometer",
        "enableWiggleBelt", "simulateOverheat", "enableCameraFlash", "enableFlickerFlash",
    };
    return key(names[static_cast<std::size_t>(option)]);
}

} // namespace armavox
