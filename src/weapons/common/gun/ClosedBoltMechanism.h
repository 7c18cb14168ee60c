#pragma once

#include "weapons/common/gun/Firearm.h"
#include "weapons/common/gun/JamRoll.h"

namespace armavox {

struct ClosedBoltCycle {
    Duration opens = 15ms;
    Duration closes = 65ms;
    double firesWithin = 20; ///< of closed
    int jamsOneIn = 0;
};

/// A self-loader that fires the round already in its chamber. The shot throws the bolt back and the case out; the bolt
/// closes on the next round, and in automatic the cycle repeats while the trigger is held.
///
///     cycleTheBolt -> blowBack -> shutBolt -> closeAfterShot -> endOfCycle
///                  -> poseJam              -> (held open)
class ClosedBoltMechanism : public Firearm {
public:
    bool isReady() const override { return chamber.holdsLiveRound() && !boltReleaseEngaged; }

protected:
    ClosedBoltMechanism(WeaponHost& host, const FirearmSheet& sheet, const ClosedBoltCycle& cycle);

    /// Notes the press, for `fl_FireTheGun`.
    void takeUpTrigger();
    /// Every press clicks. On safe the trigger does not move.
    void fl_FireTheGun() override;
    void fl_StopFire() override;

    /// One shot, if the gun can fire; otherwise nothing.
    void cycleTheBolt();
    virtual bool canFire() const;
    /// Sets off the round.
    virtual void discharge();
    /// Leaves the action part open on the stuck case.
    virtual void poseJam() = 0;
    virtual void blowBack();
    /// The bolt is at the rear.
    virtual void shutBolt();
    /// Whether the action stays open after the shot just fired.
    virtual bool staysOpen() const { return bulletCount == 0 && magazineInGun; }
    virtual void closeAfterShot();
    /// The bolt is home.
    virtual void endOfCycle();
    virtual bool burstGoesOn() const { return onAutomatic() && repeatCycle; }

    const ClosedBoltCycle cycle;

private:
    JamRoll jamRoll_;
};

} // namespace armavox
