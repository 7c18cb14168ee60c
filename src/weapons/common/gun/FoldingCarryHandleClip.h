#pragma once

#include "weapons/common/gun/FlipPart.h"

namespace armavox {

/// `acc_Carry_Handle`, which starts raised and which a tap folds down beside the barrel.
class FoldingCarryHandleClip final : public DrawnFlipPart {
public:
    /// `takesTap` is the path of the grip, or of whichever of its parts does.
    explicit FoldingCarryHandleClip(StageGun& gun, std::string_view takesTap = "acc_Carry_Handle.CH")
        : DrawnFlipPart(gun, {.part = "acc_Carry_Handle",
                              .hitBox = takesTap,
                              .sound = "m249_Carry_Handle_Fold",
                              .starts = DrawnFlipSheet::Starts::up}) {}
};

} // namespace armavox
