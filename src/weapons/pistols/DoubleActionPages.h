#pragma once

#include "weapons/common/lesson/LessonPage.h"
#include "weapons/pistols/DoubleActionPistol.h"

namespace armavox::lesson {

/// The pages that the two Walthers share, written from each one's angles and slide positions.
struct DoubleActionPages {
    DoubleActionPistol& gun;
    double leverOnFire = 0;
    double hammerCocked = 0;
    double slideForward = 0;
    double slideAfterShot = 0;
    double slideHeldOpen = 0;
    double slideBack = 0;

    /// From the safety to the first shot.
    Pages loadAndFire() const;

    /// Poses with the slide held open: on an empty magazine, and on a full one.
    Step ranDry() const;
    Step reloaded() const;
    /// The slide runs forward on a fresh round.
    Step slideCloses() const;

    /// Close on the slide, over all its travel.
    Rect slideView() const;
    /// A finger on the slide, drawing it so far back.
    Cue pullSlide(int first, int last, double distance) const;

private:
    Step offSafe() const;
    Step cocked() const;
    LessonPage safetyOff() const;
    LessonPage rack() const;
    LessonPage fire() const;
};

} // namespace armavox::lesson
