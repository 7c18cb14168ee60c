#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

/// The chance that a stroke jams. Throwing the stuck case out ends the jam.
class JamRoll {
public:
    JamRoll(StageGun& gun, int oneIn) : gun_(gun), oneIn_(oneIn), gunJamSound_(gun.sound("m4_Gun_Jam")) {}

    /// Never true with the option off.
    bool comesUp() const { return gun_.options.simulateJams && gun_.surroundings.random.roll(oneIn_) == unluckyNumber; }

    void jamTheRifle() const {
        gun_.stickCase();
        gunJamSound_.play();
    }

private:
    static constexpr int unluckyNumber = 5;

    StageGun& gun_;
    int oneIn_;
    Sound gunJamSound_;
};

} // namespace armavox
