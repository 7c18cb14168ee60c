#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace armavox {

/// The switches that a weapon stores for itself, in the order of its menu's rows.
enum class StageOption {
    unlimitedAmmo,
    simulateJams,
    autoReload,
    smokeEffects,
    useAccelerometer,
    enableWiggleBelt,
    simulateOverheat,
    enableCameraFlash,
    enableFlickerFlash,
};

inline constexpr int stageOptionCount = static_cast<int>(StageOption::enableFlickerFlash) + 1;

class StageOptionSet {
public:
    constexpr StageOptionSet(std::initializer_list<StageOption> options = {}) {
        for (const StageOption option : options)
            set(option, true);
    }

    constexpr bool has(StageOption option) const { return (bits_ & bit(option)) != 0; }
    constexpr void set(StageOption option, bool on) { bits_ = on ? bits_ | bit(option) : bits_ & ~bit(option); }

    constexpr StageOptionSet with(StageOption option, bool on = true) const {
        StageOptionSet changed = *this;
        changed.set(option, on);
        return changed;
    }
    constexpr StageOptionSet without(StageOption option) const { return with(option, false); }

private:
    static constexpr unsigned bit(StageOption option) { return 1U << static_cast<unsigned>(option); }

    unsigned bits_ = 0;
};

/// What a weapon keeps in the store, and under which names.
struct StageKeys {
    std::string_view suffix;
    StageOptionSet offered;

    /// "tightZoomX" gives "tightZoomXLugerData".
    std::string key(std::string_view name) const;
    std::string key(StageOption option) const;
};

} // namespace armavox
