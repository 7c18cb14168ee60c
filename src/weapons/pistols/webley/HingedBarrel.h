#pragma once

#include "weapons/common/gun/ShakeToLoad.h"

namespace armavox {

/// The half of a break-top revolver that swings down, `mc_Barrel`: cracked by the latch, then dragged by a finger or
/// flicked by a jerk of the device.
class HingedBarrel {
public:
    explicit HingedBarrel(StageGun& gun);

    /// It is unlatched, however little it has opened.
    bool coverOpen() const { return coverOpen_; }
    bool barrelGrab() const { return barrelGrab_.has_value(); }
    double angle() const { return group_.rotation(); }

    /// The latch has let it go, and it drops a little.
    void unlatch();
    void openBarrel();
    void openBarrelFully();
    void shutBarrel();
    /// The next drag to the stop is heard again.
    void leftTheStop() { maxOpenSoundPlayed_ = false; }

    /// How far above the hinge's level a finger holds the shut barrel, in degrees.
    double grabRotationOffset = 25;

    Signal<> opening;
    /// It has reached a new angle, by a drag or on its way to the stop.
    Signal<> swung;
    Signal<> shutting;
    Signal<> shut;

private:
    struct Grab {
        TouchId finger;
        /// A finger near the barrel's root starts at an angle that would shut it. Until the finger has caught up with
        /// the cracked barrel, only a pull back to this angle counts.
        double slackDownTo;
    };

    bool isHeldBy(const TouchEvent& touch) const { return barrelGrab_ && barrelGrab_->finger == touch.id; }
    double angleFor(const TouchEvent& touch) const;
    void take(const TouchEvent& touch);
    void enableBarrelInteraction();
    void finishOpeningBarrel();
    void fl_StageMoveMonitor(const TouchEvent& touch);
    void monitorRotation();
    void jerked();

    const StageGun& gun_;
    Scope& scope_;
    Scope untilShut_;
    Clip& group_;
    Clip& barrel_;
    ShakeToLoad shake_;
    Sound crackOpenCylinderSound_;
    Sound fullOpenCylinderSound_;
    Sound closeCylinderSound_;
    std::optional<Grab> barrelGrab_;
    bool coverOpen_ = false;
    bool maxOpenSoundPlayed_ = false;
};

} // namespace armavox
