#pragma once

#include "weapons/common/effects/CaseBounce.h"
#include "weapons/common/effects/ChamberSmoke.h"
#include "weapons/common/effects/Drop.h"
#include "weapons/common/effects/ShellSmokeTail.h"

namespace armavox {

/// An arc up to a peak and down out of sight, as far again sideways.
struct Throw {
    Range peakX;
    Range peakY;
    Duration rise{};   ///< to the first of the two heights; other heights take longer or shorter in proportion
    Range spin;        ///< degrees on the way up
    int fallSpins = 2; ///< times that again on the way down
    double lift = 0;   ///< it starts so many heights of the round above the ejection's own start
};

struct Ejection {
    std::string_view round; ///< the symbol that flies
    double startAhead = 0;  ///< of the chamber round's placed x
    double startAbove = 0;  ///< in heights of the round
    Throw fired;
    Throw byHand;
    Duration fall = 600ms;
    std::optional<Drop> downwards; ///< in place of all the above but `round`, for a gun that ejects from its underside
    Depth depth = Depth::top();    ///< while it rises
    ChamberSmoke chamberSmoke;
    SmokeTail tail;
};

/// Throws rounds and cases out of the gun, with their smoke and the ring of their landing.
class ShellEjector {
public:
    /// `chamberRound` is measured as the art places it.
    ShellEjector(StageGun& gun, const Clip& chamberRound, const Ejection& ejection);

    /// Throws a copy that shows this frame of the round.
    void eject(int frame, bool smoking);

private:
    void rise(Clip& shell, const Throw& arc);
    void tweenBulletDown(Clip& shell, double onwardsX, double spin);

    StageGun& gun_;
    Ejection sheet_;
    const Symbol& roundSymbol_;
    Point port_;
    double roundHeight_;
    ShellSmokeTail tail_;
    CaseBounce bounce_;
};

} // namespace armavox
