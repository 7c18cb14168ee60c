#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

/// One status light: its picture, and how it follows the gun.
struct Light {
    using Refresh = std::function<void(const StageGun&, Clip& light)>;

    std::string_view symbol;
    Refresh refresh;

    /// Shows frame 2 while the test holds, and frame 1 otherwise.
    static Light of(std::string_view symbol, std::function<bool(const StageGun&)> test);
    /// Every light shows the first state of its pair on frame 1 (safe, empty, not ready, jammed, hammer down) and the
    /// second on frame 2.
    static void show(Clip& light, bool second);

    static Light safety();
    static Light ammunition();
    static Light ready();
    static Light hammer();
    static Light jam();
    /// Leaves a number unused: a gun without a safety has no light 01.
    static Light none() { return {}; }
};

/// Lines a weapon's lights up about the origin of a strip, named `warningSymbol01` and so on.
class StatusLights {
public:
    StatusLights(Clip& strip, ArtLibrary& art, const std::vector<Light>& lights);

    void fl_warningSymbols(const StageGun& gun) const;

private:
    struct Fitted {
        Clip* clip;
        Light::Refresh refresh;
    };

    std::vector<Fitted> lights_;
};

} // namespace armavox
