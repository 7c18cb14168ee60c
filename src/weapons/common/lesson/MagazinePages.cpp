#include "weapons/common/lesson/MagazinePages.h"

#include "weapons/common/lesson/Framing.h"

namespace armavox::lesson {
namespace {

constexpr Duration travelTime = 500ms;
constexpr int swipeLead = 8; ///< a swipe takes effect part of the way through
constexpr int swipeFollowThrough = 6;
constexpr int ammunitionLight = 2;

Rect bothPlaces(const MagazineFeed& feed) {
    return joined(whole(*feed.magazine.parent()), reachOf(feed.magazine, feed.droppedPose));
}

Point dropOf(const MagazineFeed& feed) {
    return reachOf(feed.magazine, feed.droppedPose).centre() - reachOf(feed.magazine, feed.seatedPose).centre();
}

/// The hand keeps clear of the magazine.
Cue tapOnRelease(const MagazineFeed& feed, int frame) {
    const bool behindIt = feed.releaseBox.boundsInParent().centre().x < feed.magazine.boundsInParent().centre().x;
    return tap(frame, feed.releaseBox).from(behindIt ? Side::left : Side::right);
}

Cue swipeOnMagazine(const MagazineFeed& feed, int frame, double down, Point travel) {
    return swipeBy(frame - swipeLead, frame + swipeFollowThrough, {feed.magazine, 0.5, down}, travel);
}

/// A pistol's grip is cut away over the empty well while the magazine is out, as the stage shows it.
Step cutAway(const MagazineFeed& feed) {
    if (!feed.seeThrough())
        return all({});
    return all(
        {set(*feed.seeThroughGrip(), {.alpha = feed.seeThrough()->alpha}), set(*feed.emptyWell(), {.alpha = 1})});
}

/// The well goes as the magazine rises into it, taking `travel`.
Step closeCutAway(const MagazineFeed& feed, Duration travel) {
    if (!feed.seeThrough())
        return all({});
    const SeeThrough& fade = *feed.seeThrough();
    return all({tween(*feed.seeThroughGrip(), fade.returnTime, {.alpha = 1}).delay(fade.returnDelay),
                tween(*feed.emptyWell(), travel, {.alpha = 0})});
}

Step openCutAway(const MagazineFeed& feed) {
    if (!feed.seeThrough())
        return all({});
    const SeeThrough& fade = *feed.seeThrough();
    return all({tween(*feed.seeThroughGrip(), fade.fadeTime, {.alpha = fade.alpha}),
                tween(*feed.emptyWell(), fade.fadeTime, {.alpha = 1})});
}

Step gripWhole(const MagazineFeed& feed) {
    if (!feed.seeThrough())
        return all({});
    return all({set(*feed.seeThroughGrip(), {.alpha = 1}), set(*feed.emptyWell(), {.alpha = 0})});
}

LessonPage magazineIn(const MagazineFeed& feed, int frame, std::string title, std::string text, Cue cue) {
    return {
        .title = std::move(title),
        .text = std::move(text),
        .view = bothPlaces(feed),
        .cues = {std::move(cue)},
        .table = {{1, {set(feed.magazine, feed.droppedPose), cutAway(feed), light(ammunitionLight, Lamp::empty)}},
                  {frame,
                   {tween(feed.magazine, travelTime, feed.seatedPose), closeCutAway(feed, travelTime),
                    light(ammunitionLight, Lamp::loaded)}}},
    };
}

LessonPage magazineOut(const MagazineFeed& feed, int frame, std::string title, std::string text, Cue cue) {
    return {
        .title = std::move(title),
        .text = std::move(text),
        .view = bothPlaces(feed),
        .cues = {std::move(cue)},
        .table = {{1,
                   {set(feed.magazine, feed.seatedPose), gripWhole(feed), hide(feed.topRound),
                    light(ammunitionLight, Lamp::empty)}},
                  {frame, {tween(feed.magazine, travelTime, feed.droppedPose), openCutAway(feed)}}},
    };
}

} // namespace

LessonPage magazineInByTap(const MagazineFeed& feed, int frame) {
    return magazineIn(feed, frame, "Load with a tap", "Tap the magazine release to put in a full magazine.",
                      tapOnRelease(feed, frame));
}

LessonPage magazineInBySwipe(const MagazineFeed& feed, int frame) {
    return magazineIn(feed, frame, "Load with a swipe",
                      "Or put a finger on the magazine and swipe up, into the weapon.",
                      swipeOnMagazine(feed, frame, 0.6, dropOf(feed) * -0.7));
}

LessonPage magazineInByJerk(const MagazineFeed& feed, int frame) {
    return magazineIn(feed, frame, "Load with a shake", "Or give your device one sharp jerk to slam the magazine home.",
                      jerk(frame));
}

LessonPage magazineOutByTap(const MagazineFeed& feed, int frame) {
    return magazineOut(feed, frame, "Unload with a tap",
                       "Out of ammunition?\nTap the magazine release to drop the empty magazine.",
                       tapOnRelease(feed, frame));
}

LessonPage magazineOutBySwipe(const MagazineFeed& feed, int frame) {
    return magazineOut(feed, frame, "Unload with a swipe", "Or swipe down over the magazine to pull it out.",
                       swipeOnMagazine(feed, frame, 0.55, dropOf(feed) * 0.8));
}

} // namespace armavox::lesson
