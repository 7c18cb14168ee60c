#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

struct Puff {
    Point at;
    double width = 0;
    double height = 0;
    Range scatter;            ///< added to its x
    Range drift = {300, 300}; ///< how far it is blown
    Depth depth = Depth::bottom();
};

/// The cloud that a shot blows from the muzzle.
class MuzzleSmoke {
public:
    MuzzleSmoke(StageGun& gun, const Puff& puff);

    void blow(double offsetX);

private:
    StageGun& gun_;
    const Symbol& symbol_;
    Puff sheet_;
    double smokeScaleY_ = 1; ///< every other puff is upside down
};

} // namespace armavox
