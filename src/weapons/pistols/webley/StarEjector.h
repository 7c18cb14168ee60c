#pragma once

#include "weapons/common/gun/SprungPart.h"
#include "weapons/pistols/webley/SixChambers.h"

namespace armavox {

/// The star that rises from the cylinder as the gun is opened, and throws out all the cartridges at once.
class StarEjector {
public:
    StarEjector(StageGun& gun, SixChambers& chambers);

    /// Pops, and empties the chambers.
    void ejectShells();
    bool ejectedRoundsAnimating() const { return ejectedRoundsAnimating_; }

    Signal<> landed;

private:
    void animateEjectedRounds();
    void rise(Clip& round);
    void fall(Clip& round, double landingY, double spin);
    void land(Clip& thrown, int numberOfShells);

    StageGun& gun_;
    SixChambers& chambers_;
    const Clip& barrel_;
    SprungPart star_;
    const Symbol& thrownSymbol_;
    Sound ejectorSound_;
    Sound shellsEjectSound_;
    Sound shellBounceSingleSound_;
    Sound shellBounceGroupSound_;
    bool ejectedRoundsAnimating_ = false;
};

} // namespace armavox
