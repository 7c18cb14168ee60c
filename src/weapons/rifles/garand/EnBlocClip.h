#pragma once

#include "weapons/common/gun/ShakeToLoad.h"
#include "weapons/rifles/OperatingRod.h"

namespace armavox {

/// The Garand's eight rounds in their steel clip, `mc_Magazine_All`. A fresh one waits above the open action until a
/// swipe down, a jerk or auto reload presses it in. It stays there until the rifle or the latch throws it out. Where
/// the art has a `clipShadow`, the shade that the waiting clip throws on the action, it darkens in as the clip arrives
/// and fades as the clip goes in or away.
class EnBlocClip {
public:
    static constexpr int capacity = 8;

    EnBlocClip(StageGun& gun, OperatingRod& rod);

    /// Brings a fresh clip, unless there is one already.
    void offer();
    /// Takes back a clip that is waiting.
    void withdraw();
    /// Throws the seated clip out with the rounds it has left, and brings a fresh one.
    void ejectClip();
    /// Puts it within the receiver's walls.
    void indexMagazineBehindBolt();
    bool stripperClipVisible() const { return stripperClipVisible_; }

    Clip& magazine;
    Clip& latch;
    Clip& latchBox;
    const Targets seatedPose, waitingPose, offscreenPose;

    Signal<> seated;
    Signal<> thrown;

private:
    void wireLatch();
    void makeClipReleaseVisible(Duration delay);
    void fl_ReloadMagazine();
    void fl_FingerMovesUpOnMagazine(const TouchEvent& touch);
    void fl_LoadWithAccelerometer();

    bool isWaiting() const;
    void resetClip();
    void reloadMagazine();
    void lockMagazine();
    void throwUp(int rounds);
    void shadeAction(double alpha, Duration duration, Duration delay = 0ms);

    StageGun& gun_;
    const Symbol& thrownClip_; ///< the clip that flies out, empty or with the rounds it still holds
    Clip* const shadow_;
    OperatingRod& rod_;
    ShakeToLoad shake_;
    Sound magReleaseButtonSound_, magEjectSound_, magPingSound_, magHitGroundSound_, magInsertSound_;
    bool stripperClipVisible_ = false;               ///< from the offer until it is withdrawn or thrown
    std::optional<double> initialMagFingerLocation_; ///< the y, on the clip, that a swipe must pass
};

} // namespace armavox
