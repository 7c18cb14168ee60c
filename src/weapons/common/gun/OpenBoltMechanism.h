#pragma once

#include "weapons/common/gun/BoundedHandleDrag.h"
#include "weapons/common/gun/ControlLockout.h"
#include "weapons/common/gun/Firearm.h"
#include "weapons/common/gun/JamPose.h"
#include "weapons/common/gun/JamRoll.h"

namespace armavox {

/// A stuck case holds an open bolt short of home, as a handle this far back would hold it; whether the handle flies
/// with the bolt is the gun's own. It lies the same in every such gun, only quicker or slower.
constexpr JamPose stuckOpenBolt(Duration time) {
    return {.handleBack = 75, .time = time, .stuckCase = {.ahead = -75, .lift = -7, .rotation = 10, .time = time}};
}

struct OpenBoltCycle {
    /// What the bolt does once the last case is out.
    enum class LastRound { closesIfTriggerHeld, closes, staysOnSear };
    enum class Jams { onlyOnARound, onAnyStroke };
    /// The first shot of a press always puffs.
    enum class Puffs { everyShot, everyOtherShot };

    Duration closes{}; ///< the forward stroke
    Duration opens{};  ///< the return stroke; the two together are one round's time
    /// After a burst the bolt rides onto the sear in this time. Without one it stays at the very rear.
    std::optional<Duration> settles;
    LastRound lastRound = LastRound::closesIfTriggerHeld;
    std::string_view emptyStrokeSound;
    int jamsOneIn = 0;
    Jams jams = Jams::onAnyStroke;
    JamPose jam = stuckOpenBolt(30ms);
    Puffs puffs = Puffs::everyOtherShot;
};

struct OpenBoltSheet {
    /// Its `boltLockForwardSound` is that of a bolt eased home by hand, if there is one.
    FirearmSheet firearm;
    OpenBoltCycle cycle;
    GripSheet grip;
    LockoutSheet lockout;
    FiringMode startsOn = FiringMode::safe;
};

/// A gun whose bolt waits at the rear. The trigger lets it run forward, strip a round and fire it as it closes; the
/// shot throws it back, and in automatic it runs forward again while the trigger is held.
///
/// The cycle is written here once, in the order it runs. Each step names the rule that a gun adds to it, which does
/// nothing unless the gun has one:
///
///     fl_FireTheGun   pressed, chooseRecoil; then the sear (triggerTripsSear), the blade (triggerTurns) and the
///                     click (triggerClicks)
///     fl_StopFire     released
///     cycleTheBolt    if the bolt is back (boltIsBack), forwardStroke
///     forwardStroke   strokeStarts, which may keep the bolt from feeding; the run home
///     openBolt        the round is fed; home on an empty chamber, or discharge (fired); then a jam (strokeJams,
///                     overheats) or the return stroke (returnStrokeTime)
///     endOfCycle      the case is thrown out; the burst goes on, or ends, and what the last round leaves
///
/// How the handle moves the bolt is the kind of handle's own (`SubmachineGun`, `DetachedHandleGun`): the two are one
/// piece, or the handle only draws the bolt back. It answers `handleLetGo`, `throwBolt` and the monitor, and never the
/// gun's own rules.
class OpenBoltMechanism : public Firearm {
public:
    BoundedHandleDrag handle;

    /// Cocked, with or without ammunition.
    bool isReady() const override { return boltIsAtSear(); }

protected:
    OpenBoltMechanism(WeaponHost& host, const OpenBoltSheet& sheet);

    /// The finger has left the handle.
    virtual void handleLetGo() = 0;
    /// Runs the bolt, and whatever flies with it, to where a handle at this x would hold it.
    virtual Tween& throwBolt(double handleX, Duration time) = 0;

    void fl_FireTheGun() final;
    void fl_StopFire() final;
    /// Lets the bolt run forward from wherever it is held.
    void forwardStroke();
    /// Sets off the round.
    void discharge();
    /// Asked at the end of every forward stroke.
    bool strokeJams();
    bool boltIsAtSear() const;

    /// Far enough back for a stroke.
    virtual bool boltIsBack() const { return boltIsAtSear(); }

    /// The gun's own rules at each step of the cycle.
    virtual void pressed() {}
    virtual void released() {}
    /// A stock or a mount sets `shot.recoil.sheet` here, for the whole of the coming burst.
    virtual void chooseRecoil() {}
    /// Whether a press lets the bolt go, whether it turns the blade, and whether it clicks.
    virtual bool triggerTripsSear() const { return !onSafe(); }
    virtual bool triggerTurns() const { return !onSafe(); }
    virtual bool triggerClicks() const { return true; }
    /// The bolt is let go. A gun that keeps it from feeding runs it home itself, and answers false.
    virtual bool strokeStarts() { return true; }
    virtual void fired() {}
    /// A jam that the gun adds to the roll's, asked only when the roll has not jammed.
    virtual bool overheats() { return false; }
    virtual Duration returnStrokeTime() const { return cycle.opens; }

    /// For the monitor: the round rides on the bolt, and is fed or thrown out as it passes the port.
    void roundFollowsBolt();
    bool roundIsBehindPort() const;
    /// Runs the bolt home from wherever the hand left it, without firing.
    void easeHome();
    Signal<>& handleRested() { return lockout_.handleRested; }

    /// How long the spring takes over what the hand lets go.
    static constexpr Duration springTime = 100ms;

    const OpenBoltCycle cycle;

private:
    void cycleTheBolt();
    /// The bolt is home.
    void openBolt();
    void closeOnEmptyChamber();
    void jamTheRifle();
    /// The bolt is at the rear.
    void endOfCycle();
    void endBurst();
    void afterLastRound();

    ControlLockout lockout_;
    JamRoll jamRoll_;
    Sound emptyStrokeSound_;
    bool parityIsOdd_ = true;
};

} // namespace armavox
