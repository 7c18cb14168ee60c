#include "weapons/submachine_guns/SubmachineGunPages.h"

#include "weapons/common/lesson/Framing.h"

namespace armavox::lesson {
namespace {

constexpr Duration strokeTime = 100ms;
constexpr double flashLength = 450;

Step openBoltAgain(SubmachineGun& gun) {
    return runBolt(gun, gun.action.chargingHandleLock, strokeTime);
}

Step turnTrigger(SubmachineGun& gun, double rotation) {
    return tween(gun.trigger.blade, 200ms, {.rotation = rotation});
}

} // namespace

Rect actionOf(const SubmachineGun& gun) {
    return around(gun, {"mc_hitbox_ChargingHandle", "mc_hitbox_Trigger", "mc_hitbox_Reload"}, 80);
}

LessonPage drawBoltToSear(SubmachineGun& gun) {
    const BoltGroup& action = gun.action;
    return {
        .title = "Cock the bolt",
        .text = "Drag the cocking handle all the way back and let go.\n"
                "The bolt stays open, and fires from there. The same stroke clears a jam.",
        .view = actionOf(gun),
        .cues = {drag(13, 32, action.handle, fullStroke(action))},
        .table = {{1,
                   {boltAt(gun, action.chargingHandleClosed),
                    lights({Lamp::fire, Lamp::loaded, Lamp::unready, Lamp::clear})}},
                  {15, {runBolt(gun, action.chargingHandleLock, 550ms, Ease::linear), light(3, Lamp::ready)}}},
    };
}

LessonPage fireFromOpenBolt(SubmachineGun& gun) {
    const BoltGroup& action = gun.action;
    return {
        .title = "Fire",
        .text = "Touch the trigger: the bolt slams forward, fires, and is thrown open again.\n"
                "On automatic it goes on for as long as your finger stays down.",
        .view = wholeWithFlash(gun, flashLength),
        .cues = {hold(9, 15, gun.trigger.hitBox)},
        .table = {{1,
                   {boltAt(gun, action.chargingHandleLock), set(gun.trigger.blade, {.rotation = 0}),
                    lights({Lamp::fire, Lamp::loaded, Lamp::ready, Lamp::clear})}},
                  {10,
                   {showFlash(), turnTrigger(gun, 10),
                    runBolt(gun, action.chargingHandleClosed, strokeTime, Ease::quadOut, {openBoltAgain(gun)})}},
                  {15, {turnTrigger(gun, 0)}}},
        .flashStaysShown = true,
    };
}

LessonPage pushHandleOffSafe(SubmachineGun& gun) {
    Clip& handle = gun.action.handle;
    return {
        .title = "Take the safety off",
        .text = "Put a finger on the cocking handle and move it down a little.\n"
                "Moving it up, with the bolt closed or fully back, makes the weapon safe again.",
        .view = actionOf(gun),
        .cues = {swipeBy(40, 52, handle, {0, 80})},
        .table = {{1, {showFrame(handle, "safe"), lights({Lamp::safe, Lamp::loaded, Lamp::unchanged, Lamp::clear})}},
                  {48, {showFrame(handle, "fire"), light(1, Lamp::fire)}}},
    };
}

} // namespace armavox::lesson
