#include "weapons/submachine_guns/thompson/ThompsonLesson.h"

#include "weapons/common/lesson/Lesson.h"
#include "weapons/common/lesson/MagazinePages.h"
#include "weapons/submachine_guns/SubmachineGunPages.h"
#include "weapons/submachine_guns/thompson/thompson_All.h"

namespace armavox {
namespace {

using namespace lesson;

Step leversAt(thompson_All& gun, double rotation) {
    return all({set(gun.safety.lever, {.rotation = rotation}), set(gun.selector.lever, {.rotation = rotation})});
}

Step turnForward(RollOverSelector& selector) {
    return tween(selector.lever, 500ms, {.rotation = leverForward});
}

Step pushCatch(thompson_All& gun) {
    const SprungPart& release = gun.magRelease;
    const Step resetMagRelease = tween(release.clip, release.sheet.back, release.restPose()).delay(release.sheet.pause);
    return tween(release.clip, release.sheet.push, release.pushedPose()).then({resetMagRelease});
}

LessonPage levers(thompson_All& gun) {
    return {
        .title = "Safety and selector",
        .text = "Slide a finger along the rear lever from SAFE to FIRE.\n"
                "Then slide along the front one to choose SINGLE shots or FULL AUTO.",
        .view = around(gun, {"mc_hitbox_Safe", "mc_hitbox_Reload"}, 110),
        .cues = {swipe(32, 48, {"mc_hitbox_Safe", 0.55, 0.35}, {"mc_hitbox_Fire", 0.85, 0.35}),
                 swipe(72, 88, {"mc_hitbox_Semi", 0.3, 0.35}, {"mc_hitbox_Auto", 0.75, 0.35})},
        .table = {{1,
                   {leversAt(gun, 0), hide(gun.magazine.magazine),
                    lights({Lamp::safe, Lamp::unchanged, Lamp::unchanged, Lamp::clear})}},
                  {40, {turnForward(gun.safety), light(1, Lamp::fire)}},
                  {80, {turnForward(gun.selector)}}},
    };
}

LessonPage load(thompson_All& gun, LessonPage (*gesture)(const MagazineFeed&, int), int frame) {
    return gesture(gun.magazine, frame)
        .posed({leversAt(gun, leverForward), lights({Lamp::fire, Lamp::empty, Lamp::unchanged, Lamp::clear})})
        .with({{frame, {pushCatch(gun)}}});
}

LessonPage unload(thompson_All& gun) {
    return magazineOutByTap(gun.magazine, 27)
        .posed({leversAt(gun, leverForward), boltAt(gun, gun.action.chargingHandleLock),
                lights({Lamp::fire, Lamp::empty, Lamp::ready, Lamp::clear})})
        .with({{27, {pushCatch(gun)}}})
        .saying("Tap the long catch above the trigger to drop the empty magazine.\n"
                "The bolt stays open after the last round, so a fresh magazine fires at once.");
}

Pages pages(thompson_All& gun) {
    return {
        levers(gun),
        load(gun, magazineInByTap, 34).saying("Tap the long catch above the trigger to put in a full magazine."),
        load(gun, magazineInBySwipe, 23)
            .with({{23, {light(2, Lamp::empty)}}, {32, {light(2, Lamp::loaded)}}})
            .saying("Or put a finger on the magazine and swipe up.\nOne sharp jerk of your device loads it too."),
        drawBoltToSear(gun).posed({leversAt(gun, leverForward)}),
        fireFromOpenBolt(gun).posed({leversAt(gun, leverForward)}),
        unload(gun),
    };
}

} // namespace

Lesson tutorial_Visuals_Thompson() {
    return Lesson(pages);
}

} // namespace armavox
