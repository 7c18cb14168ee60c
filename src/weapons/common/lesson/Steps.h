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

/// What a status light shows. Every light has two frames, the first state of its pair and the second; which pair it
/// shows is its gun's, so a page names the state that it means.
enum class Lamp {
    unchanged = 0, ///< in `lights`, one that the step leaves as it is
    safe = 1,
    fire = 2,
    empty = 1,
    loaded = 2,
    unready = 1, ///< no live round waits under a closed bolt, or under the hammer
    ready = 2,
    jammed = 1,
    clear = 2,
    down = 1, ///< the hammer
    cocked = 2,
    open = 1, ///< the revolver's barrel
    shut = 2,
    pinIn = 1, ///< the grenade's
    pinOut = 2,
    off = 1, ///< the flamethrower's tanks, and the MG42's heat gauge
    on = 2,
};

/// Status light `number` shows `state`. A light that no step sets stays dark.
Step light(int number, Lamp state);
/// The states of lights 1, 2 and so on.
Step lights(const std::vector<Lamp>& states);

/// The muzzle flash. Every pass starts with it hidden.
Step showFlash();
Step hideFlash();

/// An operation of the gun. If it starts a long motion, `lasts` makes the page wait for it.
Step call(Action operation, Duration lasts = {});

/// A step that takes time: `tween(bolt, 100ms, {.x = open}).ease(Ease::linear).then({light(3, Lamp::ready)})`.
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
