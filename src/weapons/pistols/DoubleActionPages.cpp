#include "weapons/pistols/DoubleActionPages.h"

#include "weapons/common/lesson/Framing.h"
#include "weapons/common/lesson/MagazinePages.h"

namespace armavox::lesson {
namespace {

constexpr const char* slide = "mc_ChargingHandle";
constexpr const char* lever = "mc_ChargingHandle.mc_FireSelector";
constexpr const char* hammer = "mc_CockingHandle";
constexpr const char* trigger = "mc_Trigger";

constexpr double triggerAtRest = 35; ///< behind a cocked hammer
constexpr double triggerPulled = 50;

} // namespace

Pages DoubleActionPages::loadAndFire() const {
    const Steps unloaded{offSafe(), lights({2, 1, 0, 0, 2})};
    return {
        safetyOff(),
        magazineInByTap(gun.magazine, 34).posed(unloaded),
        magazineInBySwipe(gun.magazine, 30).posed(unloaded),
        magazineInByJerk(gun.magazine, 31).posed(unloaded),
        rack(),
        fire(),
    };
}

Step DoubleActionPages::offSafe() const {
    return set(lever, {.rotation = leverOnFire});
}

Step DoubleActionPages::cocked() const {
    return all({offSafe(), set(hammer, {.rotation = hammerCocked}), set(trigger, {.rotation = triggerAtRest})});
}

Step DoubleActionPages::ranDry() const {
    return all({cocked(), set(slide, {.x = slideHeldOpen}), lights({2, 1, 1, 2, 2})});
}

Step DoubleActionPages::reloaded() const {
    return all({ranDry(), light(2, 2)});
}

Step DoubleActionPages::slideCloses() const {
    return all({tween(slide, 100ms, {.x = slideAfterShot}), light(3, 2)});
}

Rect DoubleActionPages::slideView() const {
    const Rect action = around(gun, {slide, "mc_hitbox_Trigger"}, 60);
    return joined(joined(action, reachOf(gun["mc_Barrel"], {})), reachOf(gun[slide], {.x = slideBack}));
}

Cue DoubleActionPages::pullSlide(int first, int last, double distance) const {
    return drag(first, last, {"mc_ChargingHandle.mc_Slide", 0.4, 0.45}, {-distance, 0});
}

LessonPage DoubleActionPages::safetyOff() const {
    return {
        .title = "Take the safety off",
        .text = "Put a finger on the safety lever, at the back of the slide, and push it up.",
        .view = slideView(),
        .cues =
            {swipe(32, 44, "mc_ChargingHandle.mc_hitbox_Safe", "mc_ChargingHandle.mc_hitbox_Semi").from(Side::left)},
        .table = {{1, {set(lever, {.rotation = 0}), light(1, 1), light(5, 2)}},
                  {40, {tween(lever, 100ms, {.rotation = leverOnFire}), light(1, 2)}}},
    };
}

LessonPage DoubleActionPages::rack() const {
    return {
        .title = "Chamber a round",
        .text = "Drag the slide all the way back and let go.\nThis cocks the hammer and loads the first round.",
        .view = slideView(),
        .cues = {pullSlide(1, 25, slideForward - slideBack)},
        .table = {{1, {offSafe(), set(hammer, {.rotation = 0}), set(slide, {.x = slideForward})}},
                  {1, {lights({2, 2, 1, 1, 2})}},
                  {2, {tween(hammer, 200ms, {.rotation = hammerCocked}), tween(slide, 500ms, {.x = slideBack})}},
                  {15, {light(4, 2)}},
                  {25, {tween(slide, 200ms, {.x = slideForward}), light(3, 2)}}},
    };
}

LessonPage DoubleActionPages::fire() const {
    return {
        .title = "Fire",
        .text = "Tap the trigger.\nEach tap fires one shot, and the slide loads the next round by itself.",
        .view = joined(whole(gun), reachOf(gun["mc_FireBurst"], {})),
        .cues = {tap(11, "mc_hitbox_Trigger")},
        .table = {{1, {cocked(), lights({2, 2, 2, 2, 2})}},
                  {12, {tween(slide, 100ms, {.x = slideBack}), showFlash()}},
                  {12, {tween(trigger, 200ms, {.rotation = triggerPulled})}},
                  {15, {tween(slide, 100ms, {.x = slideAfterShot}), hideFlash()}},
                  {16, {tween(trigger, 200ms, {.rotation = triggerAtRest})}}},
    };
}

} // namespace armavox::lesson
