#pragma once

#include "weapons/common/gun/HandleGrip.h"

namespace armavox {

/// The Luger's jointed breech. Its whole movement is drawn frame by frame, and a finger steps the frames: later ones as
/// it moves back or up, earlier ones as it moves forward or down.
class SteppedToggleHandle {
public:
    // Frames of the toggle's art.
    static constexpr int lastFrameInPlace = 15; ///< beyond it the whole toggle slides back
    static constexpr int firstFrameFarBack = 28;
    static constexpr int catchFrame = 43; ///< the hold-open catches it from here on
    static constexpr int lockFrame = 44;

    SteppedToggleHandle(StageGun& gun, Clip& toggle);

    int frame() const { return toggle_.frame(); }
    void show(std::string_view pose) { toggle_.showFrame(pose); }
    /// Puts the knob on the knee between the two arms.
    void updateWheelXandY();
    /// The share of its slide that this frame stands for, 0 to 1.
    double slidBack() const;

    Clip& breechBlock;
    Clip& loadedIndicator;
    Clip& hitBox() const { return grip_.hitBox; }

    Signal<> grabbed;
    Signal<> released;

private:
    void fl_DragChargingHandleBegin(const TouchEvent& touch);
    void fl_DragChargingHandleMove(const TouchEvent& touch);
    void fl_DragChargingHandleEnd();
    int framesFor(Point moved) const;

    StageGun& gun_;
    Clip& toggle_;
    Clip& pivot_;
    Clip& wheel_;
    HandleGrip grip_;
    std::optional<Point> steppedAt_; ///< where the finger last stepped it; nothing while no finger holds it
};

} // namespace armavox
