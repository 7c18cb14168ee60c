#pragma once

#include "platform/sound/Channel.h"
#include "weapons/common/gun/ShakeToLoad.h"
#include "weapons/special/grenade/TwoLayers.h"

namespace armavox {

/// The Type 97 hand grenade. Pull the pin and strike the cap: five seconds later it bursts, and then it puts itself
/// together again.
class type97Grenade_All final : public StageGun {
public:
    explicit type97Grenade_All(WeaponHost& host);

    bool pinIsIn() const { return pinIsIn_; }
    void killAllEventMonitors() override;
    void report(Readout& readout) const override;

    TwoLayers pin;
    TwoLayers cap;
    Clip& explosion;

private:
    void listenToPin();
    void fl_DragPinBegin(const TouchEvent& touch);
    void fl_DragPinBeginSound();
    void fl_DragPinEnd();
    void followPin();

    void listenToCap();
    void fl_BeginCapMove(const TouchEvent& touch);

    void blowUpGrenade();
    void animateExplosion();
    void lightFuse();
    void putOutFuse();
    void resetChargeAndDetonator();
    void tweenInCharge();
    void finishReassembly();

    Clip& body_;
    Clip& stem_;
    Clip& rope_;
    Clip& pinArea_;
    Clip& capArea_;
    const Point stemRest_;

    const Sound pinGrabSound_ = sound("type97Grenade_Pin_Grab");
    const Sound pinOutSound_ = sound("type97Grenade_Pin_Out");
    const Sound pinInSound_ = sound("type97Grenade_Pin_In");
    const Sound capSqueezeSound_ = sound("type97Grenade_Cap_Squeeze");
    const Sound grenadeSizzleSound_ = sound("type97Grenade_Sizzle");
    const Sound pinPopOffSound_ = sound("type97Grenade_Pin_Pop_Off");
    const Sound explosionSound_ = sound("type97Grenade_Explosion");
    Channel lastSound_;
    Channel sizzle_;

    ShakeToLoad knock_;
    Clip& fuseSmoke_; ///< from the fuse's vent, while the delay burns
    Scope fuseBurning_;
    Scope reassembly_;
    bool pinIsIn_ = true;
    bool grenadeActivated_ = false; ///< struck, and not yet reset
    bool hasReset_ = false;         ///< since the last blast
    bool reassembling_ = false;
    std::optional<double> initialCapFingerX_;
};

} // namespace armavox
