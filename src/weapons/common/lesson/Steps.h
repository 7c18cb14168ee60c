#pragma once

#include "weapons/common/lesson/LessonScene.h"

/// The words in which lesson pages are written; docs/lessons.md shows them at work.
namespace armavox::lesson {

inline constexpr int framesPerSecond = 30;

/// One thing that a page does.
struct Step {
    std::function<void(const LessonScene&)> run;
    Duration lasts{}; ///< until all that it started has come to rest
};

using Steps = std::vector<Step>;

/// Several steps as one, so that a pose or a movement can be named and used again.
Step all(Steps steps);

Step set(LessonPart part, Targets values);
/// Visible, at alpha 1.
Step show(LessonPart part);
/// Invisible; its alpha stays.
Step hide(LessonPart part);
Step setVisible(LessonPart part, bool visible);
Step setMirrored(LessonPart part, bool mirrored);
Step removeMask(LessonPart part);

Step showFrame(LessonPart part, int frame);
Step showFrame(LessonPart part, std::string label);
/// On by so many frames, or back if negative.
Step stepFrame(LessonPart part, int by = 1);
Step playFrom(LessonPart part, std::string label);

/// Status light `number` shows frame 1 or 2. A light that no step sets stays dark.
Step light(int number, int frame);
/// The frames of lights 1, 2 and so on; 0 leaves one as it is.
Step lights(const std::vector<int>& frames);

/// The muzzle flash. Every pass starts with it hidden.
Step showFlash();
Step hideFlash();

/// An operation of the gun. If it starts a long motion, `lasts` makes the page wait for it.
Step call(Action operation, Duration lasts = {});

/// A step that takes time: `tween(bolt, 100ms, {.x = open}).ease(Ease::linear).then({light(3, 2)})`.
class Motion {
public:
    Motion(LessonPart part, Duration duration, Targets to) : part_(std::move(part)), duration_(duration), to_(to) {}

    Motion& delay(Duration wait);
    Motion& ease(Ease curve);
    Motion& linear() { return ease(Ease::linear); }
    Motion& then(Steps completion);

    operator Step() const;

private:
    LessonPart part_;
    Duration duration_;
    Targets to_;
    Duration delay_{};
    Ease ease_ = Ease::quadOut;
    Step completion_ = all({});
};

inline Motion tween(LessonPart part, Duration duration, Targets to) {
    return {std::move(part), duration, to};
}

} // namespace armavox::lesson
