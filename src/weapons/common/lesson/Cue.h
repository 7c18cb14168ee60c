#pragma once

#include "weapons/common/lesson/LessonScene.h"

namespace armavox::lesson {

/// A place for a fingertip: the middle of a part or hit box, or the point at these fractions of its box.
struct Spot {
    Spot(const char* path) : part(path) {}
    Spot(Clip& clip) : part(clip) {}
    Spot(LessonPart part, double across, double down) : part(std::move(part)), across(across), down(down) {}

    LessonPart part;
    double across = 0.5;
    double down = 0.5;
};

/// Where a hand reaches in from. Cues from different sides are made by different hands, so they may overlap in time.
enum class Side { right, left, above };

/// A gesture that a page shows, from the frame on which the finger lands to the one on which it lifts.
struct Cue {
    enum class Kind { point, press, swipe, drag, jerk };

    Kind kind = Kind::press;
    int first = 1;
    int last = 1;
    Spot spot = "armavox";
    std::optional<Spot> goal; ///< where the arrow leads; without one, it leads `travel` from the spot
    Point travel;             ///< in the gun's units
    double bend = 0;
    Side side = Side::right;

    Cue from(Side reachingFrom) const;
    /// Bows the path by this share of its length: positive turns clockwise, and 0.2 is about a quarter circle.
    Cue bent(double share) const;

    bool hasArrow() const { return kind == Kind::swipe || kind == Kind::drag; }
};

/// The finger lands on `frame`.
Cue tap(int frame, Spot spot);
Cue hold(int first, int last, Spot spot);
/// Draws the eye to a part without touching it.
Cue pointAt(int first, int last, Spot spot);
/// The finger slides along an arrow: to another spot, or so far in the gun's units.
Cue swipe(int first, int last, Spot from, Spot to);
Cue swipeBy(int first, int last, Spot from, Point travel);
/// The finger stays on a part wherever the steps move it. `travel`, in the gun's units, only draws the arrow.
Cue drag(int first, int last, Spot part, Point travel);
/// A phone beside the gun is jerked, hardest on `frame`.
Cue jerk(int frame);

} // namespace armavox::lesson
