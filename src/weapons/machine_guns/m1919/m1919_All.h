#pragma once

#include "weapons/common/gun/FoldingCarryHandleClip.h"
#include "weapons/machine_guns/BrowningMechanism.h"
#include "weapons/machine_guns/GunMount.h"

namespace armavox {

/// The Browning M1919A4, which stock, bipod and carry handle turn into the A6. Its handle flies with the bolt.
class m1919_All final : public BrowningMechanism {
public:
    explicit m1919_All(WeaponHost& host);

    BipodClip bipod;
    FoldingCarryHandleClip carryHandle;

private:
    void chooseRecoil() override { mount_.chooseRecoil(); }

    GunMount mount_;
    FlipPart rearSight_;
    FlipPart frontSight_;
};

} // namespace armavox
