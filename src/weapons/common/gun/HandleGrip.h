#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

struct GripSheet {
    std::string_view hitBox = "mc_hitbox_ChargingHandle";
    std::string_view chargingHandleGrabSound = "m4_ChargingHandle_Grab";
    std::string_view chargingHandleReleaseSound = "m4_ChargingHandle_Release";
};

/// The sounds of a hand closing on the handle and letting go. A finger that only slid onto it makes neither.
class HandleGrip {
public:
    HandleGrip(StageGun& gun, const GripSheet& sheet)
        : hitBox(gun[sheet.hitBox]), grabSound_(gun.sound(sheet.chargingHandleGrabSound)),
          releaseSound_(gun.sound(sheet.chargingHandleReleaseSound)) {}

    void close() {
        grabSound_.play();
        startedOnChargingHandle_ = true;
    }

    void open() {
        if (startedOnChargingHandle_)
            releaseSound_.play();
        startedOnChargingHandle_ = false;
    }

    Clip& hitBox;

private:
    Sound grabSound_;
    Sound releaseSound_;
    bool startedOnChargingHandle_ = false;
};

} // namespace armavox
