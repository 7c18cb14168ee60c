#include "weapons/rifles/garand/GarandLesson.h"

#include "weapons/common/lesson/Lesson.h"
#include "weapons/rifles/RodSteps.h"
#include "weapons/rifles/garand/garand_All.h"

namespace armavox {
namespace {

using namespace lesson;

constexpr Rect actionView{-130, -370, 1150, 530};
constexpr Rect aroundGuard{-130, -250, 1150, 530};
/// The action with the fresh clip held ready high above it, where it clears a telescope.
constexpr Rect underTheClip{-260, -490, 1410, 650};
constexpr Point rodTravel{-300, 0};
constexpr const char* rodHandle = "mc_ChargingHandle.hook";

Step safetyOff() {
    return set("mc_FireSelector", {.rotation = garand_All::safetyOffRotation});
}

/// Shows the clip, which from here on is inside the receiver's walls.
Step clipAt(EnBlocClip& clip, const Targets& pose) {
    return all({show(clip.magazine), set(clip.magazine, pose), call([&clip] { clip.indexMagazineBehindBolt(); })});
}

LessonPage takeSafetyOff() {
    return {
        .title = "Take the safety off",
        .text = "Put a finger on the safety, at the front of the trigger guard, and slide it forward.",
        .view = aroundGuard,
        .cues = {swipe(39, 53, {"mc_hitbox_Safe", 0.55, 0.35}, {"mc_hitbox_Semi", 0.45, 0.35})},
        .table = {{1,
                   {set("mc_FireSelector", {.rotation = 0}),
                    lights({Lamp::safe, Lamp::unchanged, Lamp::unchanged, Lamp::clear})}},
                  {47, {tween("mc_FireSelector", 200ms, {.rotation = garand_All::safetyOffRotation})}},
                  {54, {light(1, Lamp::fire)}}},
    };
}

LessonPage openAction(const RodSteps& rod) {
    return {
        .title = "Open the action",
        .text = "Drag the operating rod's handle all the way back.\nIt stays there, held open for the next clip.",
        .view = actionView,
        .cues = {drag(16, 37, rodHandle, rodTravel)},
        .table = {{1, {safetyOff(), rod.closed(), lights({Lamp::fire, Lamp::empty, Lamp::unready, Lamp::clear})}},
                  {18, {rod.opens(550ms, Ease::linear)}}},
    };
}

LessonPage pressClipIn(const RodSteps& rod, EnBlocClip& clip) {
    return {
        .title = "Press the clip in",
        .text = "Swipe down on the clip, or give your device one sharp jerk, to load eight rounds.",
        .view = underTheClip,
        .cues = {drag(24, 38, clip.magazine, {0, 150})},
        .table = {{1,
                   {safetyOff(), rod.open(), clipAt(clip, clip.waitingPose),
                    lights({Lamp::fire, Lamp::empty, Lamp::unchanged, Lamp::clear})}},
                  {27, {tween(clip.magazine, 500ms, clip.seatedPose)}},
                  {37, {light(2, Lamp::loaded)}}},
    };
}

LessonPage closeAction(const RodSteps& rod) {
    return {
        .title = "Close the action",
        .text = "Touch the rod's handle and let go. It runs forward and chambers the first round.",
        .view = actionView,
        .cues = {hold(16, 24, rodHandle)},
        .table = {{1, {safetyOff(), rod.open(), lights({Lamp::fire, Lamp::loaded, Lamp::unready, Lamp::clear})}},
                  {24, {rod.closes(200ms)}},
                  {26, {light(3, Lamp::ready)}}},
    };
}

LessonPage fire(const RodSteps& rod) {
    return {
        .title = "Fire",
        .text = "Tap the trigger for each shot: after the eighth, the empty clip flies out with a ping.\n"
                "If it jams, pull the rod all the way back and let go.",
        .view = Rect{-760, -420, 3700, 760},
        .cues = {hold(10, 15, {"mc_hitbox_Trigger", 0.62, 0.3})},
        .table = {{1,
                   {safetyOff(), rod.closed(), set("mc_Trigger", {.rotation = 0}),
                    lights({Lamp::fire, Lamp::loaded, Lamp::ready, Lamp::clear})}},
                  {10,
                   {showFlash(), tween("mc_Trigger", 200ms, {.rotation = garand_All::triggerPulled}),
                    rod.opens(100ms, Ease::quadOut, {rod.closes(100ms)})}},
                  {15, {tween("mc_Trigger", 200ms, {.rotation = 0})}}},
    };
}

LessonPage takeClipOut(const RodSteps& rod, EnBlocClip& clip) {
    return {
        .title = "Unload early",
        .text = "Hold the rod's handle back, and with a second finger tap the ridged clip latch ahead of it.\n"
                "With one finger only, pull the rod back once for each round.",
        .view = actionView,
        .cues = {drag(26, 88, rodHandle, rodTravel).from(Side::left), tap(69, {clip.latch, 0.25, 0.3})},
        .table = {{1,
                   {safetyOff(), rod.closed(), clipAt(clip, clip.seatedPose), showFrame(clip.latch, "last"),
                    lights({Lamp::fire, Lamp::empty, Lamp::unready, Lamp::clear})}},
                  {28, {rod.opens(550ms, Ease::quadOut)}},
                  {71, {showFrame(clip.latch, "first"), tween(clip.magazine, 500ms, clip.offscreenPose)}}},
    };
}

Pages pages(garand_All& gun) {
    const RodSteps rod{gun};
    return {takeSafetyOff(),  openAction(rod), pressClipIn(rod, gun.clip),
            closeAction(rod), fire(rod),       takeClipOut(rod, gun.clip)};
}

} // namespace

Lesson tutorial_Visuals_Garand() {
    return Lesson(pages);
}

} // namespace armavox
