#include "platform/input/Input.h"
#include "platform/input/HitTest.h"
#include "support/Shapes.h"

#include <gmock/gmock.h>

#include <utility>

namespace armavox {
namespace {

using testing::ElementsAre;

/// A gun with two boxes side by side.
class Fingers : public testing::Test {
protected:
    void record(Clip& clip) {
        for (const auto& [kind, name] : {std::pair{Touch::begin, "begin"},
                                         {Touch::move, "move"},
                                         {Touch::end, "end"},
                                         {Touch::over, "over"},
                                         {Touch::out, "out"},
                                         {Touch::tap, "tap"},
                                         {Touch::rollOver, "rollOver"},
                                         {Touch::rollOut, "rollOut"}})
            clip.on(kind, scope, [this, entry = clip.name() + " " + name] { log_.push_back(entry); });
    }

    std::vector<std::string> events() { return std::exchange(log_, {}); }
    std::string targetName(Point at) { return targetAt(root, at).name(); }

    Shapes shapes;
    Scheduler scheduler;
    Scope scope{scheduler};
    Clip root;
    Input input{root, [this] { root.settle(); }};
    Clip& gun = root.add(std::make_unique<Clip>("gun"));
    Clip& left = gun.add(shapes.hitBox("left", {0, 0, 100, 100}));
    Clip& right = gun.add(shapes.hitBox("right", {100, 0, 100, 100}));

private:
    std::vector<std::string> log_;
};

TEST_F(Fingers, FollowWhatIsUnderThemAndBubbleAllButTheRolls) {
    for (Clip* clip : {&gun, &left, &right})
        record(*clip);
    input.press(1, {50, 50});
    EXPECT_THAT(events(),
                ElementsAre("gun rollOver", "left rollOver", "left over", "gun over", "left begin", "gun begin"));
    input.move(1, {150, 50});
    EXPECT_THAT(events(), ElementsAre("left out", "gun out", "left rollOut", "right rollOver", "right over", "gun over",
                                      "right move", "gun move"));
    input.release(1);
    EXPECT_THAT(events(), ElementsAre("right end", "gun end"));

    input.press(1, {150, 50});
    events();
    input.release(1);
    EXPECT_THAT(events(), ElementsAre("right end", "gun end", "right tap", "gun tap"));
}

TEST_F(Fingers, HitPaintAndClearBoxesButNotHiddenClipsOrMasks) {
    gun.add(shapes.picture({0, 0, 100, 100}));
    gun.add(shapes.mask({0, 0, 500, 500}));
    left.setAlpha(0);
    EXPECT_EQ(targetName({25, 50}), "gun");
    EXPECT_EQ(targetName({75, 50}), "left");

    gun.setTakesInput(false);
    EXPECT_EQ(targetName({25, 50}), "left");
    gun.setTakesInput(true);
    gun.setChildrenTakeInput(false);
    EXPECT_EQ(targetName({150, 50}), "gun");
    right.hide();
    EXPECT_EQ(&targetAt(root, {150, 50}), &root);
}

TEST_F(Fingers, LetGoOfAHeldClipWhoseInputIsSwitchedOff) {
    input.press(1, {50, 50});
    record(left);
    gun.setChildrenTakeInput(false);
    input.letGoOfUntouchableClips();
    input.release(1);
    EXPECT_THAT(events(), ElementsAre("left out", "left rollOut"));
}

TEST_F(Fingers, SurviveAHandlerThatRemovesItsOwnClip) {
    const WeakRef<Clip> watched(&gun);
    left.on(Touch::begin, scope, [&] { gun.remove(); });
    left.on(Touch::begin, scope, [&] { EXPECT_TRUE(watched.get()); });
    input.press(1, {50, 50});
    EXPECT_FALSE(watched.get());
    input.move(1, {60, 50});
    input.release(1);
}

TEST_F(Fingers, DragThroughAMirroredParentWithinLiveBounds) {
    gun.set({.x = 600, .scaleX = -2});
    Rect track{0, 0, -30, 0};
    double seenByHandler = 0;
    left.on(Touch::begin | Touch::move, scope, [&](const TouchEvent& touch) {
        seenByHandler = left.x();
        input.startDrag(left, touch.id, [&] { return track; });
    });

    input.press(1, {500, 50});
    input.press(2, {0, 500});
    input.move(2, {100, 500});
    input.move(1, {540, 70});
    EXPECT_EQ(left.position(), (Point{-20, 0}));
    EXPECT_EQ(seenByHandler, -20);

    input.move(1, {600, 70});
    EXPECT_EQ(left.x(), -30);
    track.width = -80;
    input.move(1, {602, 70}); // restarted at the end of its track, and still held at the same spot
    EXPECT_EQ(left.x(), -51);

    left.setX(-40);
    input.move(1, {604, 70});
    EXPECT_EQ(left.x(), -41);
    input.release(1);
    EXPECT_FALSE(input.isDragging(left));
}

TEST_F(Fingers, AConsumedKeyReachesNoLaterHandler) {
    std::vector<Key> heard;
    input.keyDown.listen(scope, [](KeyEvent& event) { event.consumed = event.key == Key::back; });
    input.keyDown.listen(scope, [&](const KeyEvent& event) { heard.push_back(event.key); });
    input.pressKey(Key::back);
    input.pressKey(Key::menu);
    EXPECT_THAT(heard, ElementsAre(Key::menu));
}

} // namespace
} // namespace armavox
