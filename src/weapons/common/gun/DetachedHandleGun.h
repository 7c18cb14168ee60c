#pragma once

#include "weapons/common/gun/OpenBoltMechanism.h"

namespace armavox {

struct DetachedHandleSheet {
    /// Its bolt's `lock` is where the sear holds the bolt, not the handle.
    OpenBoltSheet mechanism;
    /// A handle let go this close to the rear leaves the bolt on the sear.
    double catchesWithin = 0;
    /// The handle alone reaches either end.
    std::string_view chRackBackSound = "bar_CH_Back";
    std::string_view chLockForwardSound = "bar_CH_Forward";
};

/// An open bolt whose handle does not fly with it. The handle picks the bolt up on its way back, leaves it at the rear,
/// and is pushed home again by hand, or by the next forward stroke.
///
/// These are the heavy guns, which shake a finger off the trigger: its hit box widens about its origin while held.
/// This level answers only for the handle; a gun adds its own rules at the steps of the cycle.
class DetachedHandleGun : public OpenBoltMechanism {
protected:
    DetachedHandleGun(WeaponHost& host, const DetachedHandleSheet& sheet);

    void monitorBoltActivity() final;
    void handleLetGo() final;
    Tween& throwBolt(double handleX, Duration time) final;

private:
    void leaveBoltAtRear();
    void playHandleSounds();

    double catchesWithin_;
    Sound chRackBackSound_;
    Sound chLockForwardSound_;
    BoltGroup::Stroke handleStroke_;
};

} // namespace armavox
