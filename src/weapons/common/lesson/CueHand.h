#pragma once

#include "weapons/common/lesson/Cue.h"
#include "weapons/common/lesson/CueArrow.h"

namespace armavox {

/// One hand, making its cues in turn. It comes in before each and withdraws after it, or stays in view and moves
/// across if the next follows soon.
class CueHand : public Clip {
public:
    /// `cues` are of one side, and there is at least one.
    CueHand(ArtLibrary& art, const LessonScene& scene, std::vector<lesson::Cue> cues);

    /// `frame` is of the pass, and may lie between two frames; below 1 it is the end of the pass before.
    void showAt(double frame);

    /// How many frames ahead of a cue the hand appears.
    static constexpr double approachFrames = 16;

private:
    /// A cue, and its path as it lay when the finger landed.
    struct Stroke {
        lesson::Cue cue;
        CuePath path;
        Point fingertip; ///< where the cue last had it
    };

    struct Attitude {
        Point fingertip;
        double height = 0; ///< 0 on the glass, 1 hovering
        double away = 0;   ///< 0 at work, 1 withdrawn and unseen
    };

    Point placeOf(const lesson::Spot& spot) const;
    CuePath pathOf(const lesson::Cue& cue) const;
    void track(Stroke& stroke, double frame) const;
    Attitude attitudeAt(double frame, const Stroke* begun, const Stroke* coming) const;
    void pose(const Attitude& attitude);
    void showTouch(double frame, const Stroke* begun);
    void showArrow(double frame, const Stroke* begun, const Stroke* coming);

    LessonScene scene_;
    std::vector<Stroke> strokes_;
    CueArrow& arrow_;
    Clip& touch_;
    Clip& ripple_;
    Clip& shadow_;
    Clip& hand_;
};

} // namespace armavox
