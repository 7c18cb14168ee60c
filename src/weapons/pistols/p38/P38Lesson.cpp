#include "weapons/pistols/p38/P38Lesson.h"

#include "weapons/common/lesson/Lesson.h"
#include "weapons/common/lesson/MagazinePages.h"
#include "weapons/pistols/DoubleActionPages.h"
#include "weapons/pistols/p38/P38_All.h"

namespace armavox {
namespace {

using namespace lesson;

Step slideStopRaised() {
    return showFrame("mc_BoltRelease", "BoltReleaseOpen");
}

Step slideStopDrops() {
    return showFrame("mc_BoltRelease", "BoltReleaseClosed");
}

LessonPage releaseBySlideStop(const DoubleActionPages& p38) {
    return {
        .title = "Release the slide",
        .text =
            "With a full magazine in, tap the slide stop above the trigger.\nThe slide runs forward, ready to fire.",
        .view = p38.slideView(),
        .cues = {tap(27, "mc_hitbox_BoltRelease")},
        .table = {{1, {p38.reloaded(), slideStopRaised()}}, {27, {slideStopDrops(), p38.slideCloses()}}},
    };
}

LessonPage releaseByPulling(const DoubleActionPages& p38) {
    return {
        .title = "Or pull the slide",
        .text = "You can also drag the open slide back a little and let go.",
        .view = p38.slideView(),
        .cues = {p38.pullSlide(22, 36, 100)},
        .table = {{1, {p38.reloaded(), slideStopRaised()}},
                  {24, {tween("mc_ChargingHandle", 500ms, {.x = p38.slideBack}), slideStopDrops()}},
                  {36, {p38.slideCloses()}}},
    };
}

Pages pages(P38_All& gun) {
    const DoubleActionPages p38{.gun = gun,
                                .leverOnFire = -60,
                                .hammerCocked = -56,
                                .slideForward = 418,
                                .slideAfterShot = 408,
                                .slideHeldOpen = 128,
                                .slideBack = 108};
    Pages pages = p38.loadAndFire();
    pages.push_back(magazineOutByTap(gun.magazine, 43).posed({p38.ranDry(), slideStopRaised()}));
    pages.push_back(magazineOutBySwipe(gun.magazine, 34).posed({p38.ranDry(), slideStopRaised()}));
    pages.push_back(releaseBySlideStop(p38));
    pages.push_back(releaseByPulling(p38));
    return pages;
}

} // namespace

Lesson tutorial_Visuals_P38() {
    return Lesson(pages);
}

} // namespace armavox
