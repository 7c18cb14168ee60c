#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

struct FlipSheet {
    std::string_view part;
    std::string_view hitBox;
    double turn = 0; ///< degrees from its rest pose
    std::string_view sound;
    Duration time = 300ms;
    double slack = 5; ///< this many degrees short of either end, it already takes the next tap
};

/// A hinged sight, stock or rest that a tap swings from one end of its arc to the other.
class FlipPart {
public:
    FlipPart(StageGun& gun, const FlipSheet& sheet);

    /// It is at the far end, or on its way there.
    bool isFlipped() const { return flipped_; }
    /// Too far from its end to take a tap.
    bool isSwinging() const;

    Clip& part;
    Clip& hitBox;
    /// A swing has begun.
    Signal<> flipping;

private:
    double endRotation() const { return restRotation_ + (flipped_ ? sheet_.turn : 0); }
    void flip();

    Scope& scope_;
    FlipSheet sheet_;
    Sound sound_;
    double restRotation_;
    bool flipped_ = false;
};

struct DrawnFlipSheet {
    enum class Starts { down, up };

    std::string_view part;
    std::string_view hitBox;
    std::string_view sound;
    Starts starts = Starts::down;
};

/// A part that folds towards the eye, and so is drawn frame by frame: the runs "flipUp" and "flipDown", each of which
/// stops by itself. A tap starts the other run at once.
class DrawnFlipPart {
public:
    DrawnFlipPart(StageGun& gun, const DrawnFlipSheet& sheet);

    bool sightIsUp() const { return sightIsUp_; }

    Clip& part;
    Clip& hitBox;

private:
    void fl_FlipSightUpOrDown();

    Sound sound_;
    bool sightIsUp_;
};

} // namespace armavox
