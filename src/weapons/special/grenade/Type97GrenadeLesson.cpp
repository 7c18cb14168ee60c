#include "weapons/special/grenade/Type97GrenadeLesson.h"

#include "weapons/common/lesson/Lesson.h"
#include "weapons/special/grenade/type97Grenade_All.h"

namespace armavox {
namespace {

using namespace lesson;

constexpr double pinPulledY = 269;
constexpr int blastFrame = 46;
constexpr Rect withPinPulled{-480, -260, 1000, 720};
constexpr const char* fuseSmoke = "mc_FuseSmoke";

Step setBoth(TwoLayers& part, const Targets& pose) {
    return all({set(part.front, pose), set(part.rear, pose)});
}

Step tweenBoth(TwoLayers& part, const Targets& pose) {
    return all({tween(part.front, 300ms, pose), tween(part.rear, 300ms, pose)});
}

/// The parts vanish in the fireball, and are back for the next pass.
Step partsAt(type97Grenade_All& grenade, double alpha) {
    const Targets faded{.alpha = alpha};
    return all(
        {set("mc_Body", faded), set("mc_Stem", faded), setBoth(grenade.cap, faded), setBoth(grenade.pin, faded)});
}

Table strikeAndBurst(type97Grenade_All& grenade, int strikeFrame) {
    Clip& blast = grenade.explosion;
    // The blast is drawn for a stage, which shows two frames to a lesson's one.
    const Frames blasting = during(blastFrame, blastFrame + blast.frames() / 2);
    // The fuse smokes from the strike to the burst, a picture of its loop a frame.
    const Frames smoking = during(strikeFrame + 1, blastFrame - 1);
    return {
        // The pin was pulled on the page before and has been dropped: it is no longer with the grenade.
        {1,
         {light(1, Lamp::pinOut), partsAt(grenade, 1), setBoth(grenade.pin, {.y = pinPulledY, .alpha = 0}),
          setBoth(grenade.cap, {.x = grenade.cap.rest.x}), hide(blast), showFrame(blast, "first"), hide(fuseSmoke),
          showFrame(fuseSmoke, 1)}},
        {strikeFrame, {tweenBoth(grenade.cap, {.x = grenade.cap.rest.x - 20}), show(fuseSmoke)}},
        {smoking, {stepFrame(fuseSmoke, 1)}},
        // The parts are gone with the flash's first frame: no lesson frame shows them whole in it.
        {blastFrame, {show(blast), hide(fuseSmoke), partsAt(grenade, 0)}},
        {blasting, {stepFrame(blast, 2)}},
        // Put together again, as on the stage, with its pin back in the cap.
        {blasting.last, {partsAt(grenade, 1), setBoth(grenade.pin, {.y = grenade.pin.rest.y}), light(1, Lamp::pinIn)}},
    };
}

LessonPage pullPin(type97Grenade_All& grenade) {
    return {
        .title = "Pull the pin",
        .text =
            "Drag the cord down until the pin is out of the cap.\nUntil you strike the cap, you can push it back in.",
        .view = withPinPulled,
        .cues = {drag(24, 40, {"mc_Pin.mc_Rope", 0.5, 0.35}, {0, pinPulledY - grenade.pin.rest.y})},
        .table = {{1, {light(1, Lamp::pinIn), setBoth(grenade.pin, {.y = grenade.pin.rest.y, .alpha = 1})}},
                  {27, {tweenBoth(grenade.pin, {.y = pinPulledY})}},
                  {30, {light(1, Lamp::pinOut)}}},
    };
}

LessonPage strikeBySwipe(type97Grenade_All& grenade) {
    return {
        .title = "Strike the cap",
        .text = "With the pin out, swipe across the brass cap towards the body.\n"
                "On the stage the fuze then smokes for five seconds; here the burst follows at once.",
        .view = withPinPulled,
        .cues = {swipeBy(21, 33, {"mc_Cap", 1.1, 0.5}, {-190, 0})},
        .table = strikeAndBurst(grenade, 27),
    };
}

LessonPage strikeByKnock(type97Grenade_All& grenade) {
    return {
        .title = "Or knock it",
        .text = "With the pin out, a sharp jerk of your device strikes the cap too.\n"
                "After the blast the grenade puts itself together again.",
        .view = withPinPulled,
        .cues = {jerk(23)},
        .table = strikeAndBurst(grenade, 23),
    };
}

Pages pages(type97Grenade_All& grenade) {
    return {pullPin(grenade), strikeBySwipe(grenade), strikeByKnock(grenade)};
}

} // namespace

Lesson tutorial_Visuals_Type97Grenade() {
    return Lesson(pages);
}

} // namespace armavox
