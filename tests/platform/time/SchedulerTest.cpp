#include "platform/display/Clip.h"
#include "platform/time/Timer.h"

#include <gmock/gmock.h>

namespace armavox {
namespace {

using testing::ElementsAre;

class Time : public testing::Test {
protected:
    Action note(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    Scheduler scheduler;
    Scope scope{scheduler};
    Clip clip;
    std::vector<std::string> log;
};

TEST_F(Time, RunsWhatFallsDueInOrderWithTiesInStartOrderAndTweensBroughtUpFirst) {
    scope.after(60ms, note("late"));
    scope.tween(clip, 40ms, {.x = 100}).ease(Ease::linear).then(note("tween"));
    scope.after(40ms, note("tie"));
    scope.after(20ms, [this] { log.push_back(std::to_string(static_cast<int>(clip.x()))); });
    scheduler.advance(100ms);
    EXPECT_THAT(log, ElementsAre("50", "tween", "tie", "late"));
}

TEST_F(Time, BringsTweensUpForCodeThatRunsAtTheInstantOfATweenThatOnlyLands) {
    Clip other;
    const auto noteWhere = [&] {
        log.push_back(std::to_string(static_cast<int>(clip.x())) + " " + std::to_string(static_cast<int>(other.y())));
    };
    scope.tween(clip, 100ms, {.x = 100}).ease(Ease::linear);
    scope.tween(other, 40ms, {.y = 8}).ease(Ease::linear); // lands at 40 with nothing to run
    scope.after(40ms, noteWhere);                          // a tie with the landing, started after it
    scope.after(70ms, noteWhere);
    scheduler.advance(80ms);
    EXPECT_THAT(log, ElementsAre("40 8", "70 8"));
    EXPECT_EQ(clip.x(), 80);
}

TEST_F(Time, RunsWhatIsStartedOrPostponedWithinAFrameInTheSameFrameInOrder) {
    scope.after(50ms, note("waiting")); // started before the frame, and due within it
    scope.after(16ms, [this] {
        log.push_back("starts");
        scope.tween(clip, 10ms, {.x = 1}).then(note("started tween")); // due at 26
        scope.after(34ms, note("tie with waiting"));
    });
    scope.every(12ms, note("tick")); // due at 12, 24, 36, 48, then postponed past the frame
    scope.tween(clip, 100ms, {.y = 1}).then(note("next frame"));
    scheduler.advance(50ms);
    EXPECT_THAT(log,
                ElementsAre("tick", "starts", "tick", "started tween", "tick", "tick", "waiting", "tie with waiting"));
    scope.clear();
}

TEST_F(Time, KeepsACyclesRateAtAnyFrameRate) {
    for (const int framesPerSecond : {20, 60, 125}) {
        int shots = 0;
        Action cycle = [&] {
            ++shots;
            scope.tween(clip, 60ms, {.x = 1}).then([&] { scope.tween(clip, 30ms, {.x = 0}).then(cycle); });
        };
        cycle();
        for (int frame = 0; frame < 60 * framesPerSecond; ++frame)
            scheduler.advance(seconds(1.0 / framesPerSecond));
        scope.clear();
        EXPECT_EQ(shots, 667) << framesPerSecond;
    }
}

TEST_F(Time, HoldsADelayShorterThanAFrameForTheNextFrame) {
    int calls = 0;
    Action again = [&] {
        ++calls;
        scope.after(1ms, again);
    };
    scope.after(1ms, again);
    for (int frame = 0; frame < 3; ++frame)
        scheduler.advance(16ms);
    EXPECT_EQ(calls, 3);
}

TEST_F(Time, EasesOutMovesNothingAtFirstAndLandsExactly) {
    clip.setAlpha(0.1);
    scope.tween(clip, 100ms, {.x = 100, .alpha = 1});
    EXPECT_EQ(clip.x(), 0);
    scheduler.advance(50ms);
    EXPECT_DOUBLE_EQ(clip.x(), 75);
    scheduler.advance(70ms);
    EXPECT_EQ(clip.alpha(), 1);

    scope.tween(clip, 100ms, {.x = 100}).then(note("no distance"));
    scheduler.advance(99ms);
    EXPECT_TRUE(log.empty());
    scheduler.advance(1ms);
    EXPECT_THAT(log, ElementsAre("no distance"));
}

TEST_F(Time, ANewTweenTakesOverPropertyByPropertyEvenFromOneThatWaits) {
    scope.tween(clip, 100ms, {.x = 100, .y = 100}).then(note("keeps y"));
    scope.tween(clip, 20ms, {.alpha = 0}).delay(50ms).then(note("left with nothing"));
    scope.tween(clip, 20ms, {.x = -5, .alpha = 0.5});
    scheduler.advance(60ms);
    clip.setY(0); // a direct write cancels nothing
    scheduler.advance(60ms);
    EXPECT_EQ(clip.position(), (Point{-5, 100}));
    EXPECT_EQ(clip.alpha(), 0.5);
    EXPECT_THAT(log, ElementsAre("keeps y"));
}

TEST_F(Time, ADelayedTweenStartsFromWhereItsDelayEndsAndAFromTweenShowsItsStartAtOnce) {
    scope.tween(clip, 100ms, {.x = 100}).delay(100ms).ease(Ease::linear);
    scope.tweenFrom(clip, 100ms, {.y = 40}).delay(100ms).ease(Ease::linear);
    EXPECT_EQ(clip.y(), 40);
    scheduler.advance(90ms);
    clip.setX(80);
    scheduler.advance(60ms);
    EXPECT_EQ(clip.position(), (Point{90, 20}));
}

TEST_F(Time, EndsEverythingWithItsOwnerOrItsTarget) {
    Scope inner = scope.inner();
    Timer timer(inner, 10ms, note("tick"));
    Signal<> signal;
    timer.start();
    signal.listen(inner, note("signal"));
    inner.tween(clip, 20ms, {.x = 1}).then(note("tween"));
    scope.clear();

    auto doomed = std::make_unique<Clip>();
    scope.tween(*doomed, 20ms, {.x = 1}).then(note("orphan"));
    doomed.reset();

    signal();
    scheduler.advance(50ms);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(timer.running());

    timer.start();
    scheduler.advance(15ms);
    timer.start(); // keeps its beat
    scheduler.advance(5ms);
    EXPECT_THAT(log, ElementsAre("tick", "tick"));
}

TEST_F(Time, ListenersMayComeAndGoDuringACall) {
    Scope doomed = scope.inner();
    Signal<> signal;
    signal.listen(scope, [&] {
        doomed.clear();
        signal.listen(scope, note("newcomer"));
    });
    signal.listen(doomed, note("gone"));
    signal.listen(scope, note("stays"));
    signal();
    EXPECT_THAT(log, ElementsAre("stays"));
}

TEST_F(Time, AGroupOfTweensMovesExactlyAsItsTweensWouldWhateverTheFrames) {
    for (const Duration frame : {7ms, 16ms, 33ms, 250ms}) {
        Clip tweened, grouped;
        for (Clip* puff : {&tweened, &grouped})
            puff->set({.x = 10, .rotation = -20, .alpha = 0});
        // Its second fade begins from where the flare lands, a little after it.
        scope.tween(tweened, 100ms, {.alpha = 0.8}).ease(Ease::sineOut).then([&] {
            scope.tween(tweened, 890ms, {.alpha = 0.1}).delay(10ms).ease(Ease::sineIn);
        });
        scope.tween(tweened, 600ms, {.rotation = 70}).delay(400ms).ease(Ease::linear);
        scope.tween(tweened, 1s, {.x = 900, .scaleX = 3, .scaleY = 2}).then(note("tweens"));
        // Apart, so that nothing falls due in the group's frames but the group.
        Scheduler apart;
        Scope groupScope(apart);
        groupScope.tweens(grouped)
            .leg(890ms, {.alpha = 0.1}, Ease::sineIn, 110ms)
            .leg(100ms, {.alpha = 0.8}, Ease::sineOut)
            .leg(600ms, {.rotation = 70}, Ease::linear, 400ms)
            .leg(1s, {.x = 900, .scaleX = 3, .scaleY = 2})
            .then(note("group"));
        for (Duration passed = 0us; passed < 1100ms; passed += frame) {
            scheduler.advance(frame);
            apart.advance(frame);
            for (const Property property :
                 {Property::x, Property::rotation, Property::scaleX, Property::scaleY, Property::alpha})
                ASSERT_EQ(grouped.get(property), tweened.get(property))
                    << frame.count() << " us frames, at " << passed.count() << " us, property "
                    << static_cast<int>(property);
            ASSERT_EQ(std::ranges::count(log, "group"), std::ranges::count(log, "tweens")) << frame.count();
        }
        EXPECT_THAT(log, ElementsAre("tweens", "group")) << frame.count();
        log.clear();
    }
}

TEST_F(Time, AGroupOfTweensRefusesLegsThatClashAndGivesWayAsATweenDoes) {
    TweenGroup& group = scope.tweens(clip).leg(100ms, {.x = 10, .scaleX = 2}).leg(50ms, {.y = 5}, Ease::linear);
    EXPECT_THROW(group.leg(50ms, {.x = 1}, Ease::linear, 60ms), std::invalid_argument);
    EXPECT_THROW(group.leg(50ms, {.width = 1}, Ease::linear, 99ms), std::invalid_argument); // the scale, by name
    for (int leg = 2; leg < static_cast<int>(TweenGroup::mostLegs); ++leg)
        group.leg(10ms, {.alpha = 0}, Ease::linear, leg * 10ms);
    EXPECT_THROW(group.leg(10ms, {.rotation = 1}), std::length_error);
    group.then(note("group"));
    scope.tween(clip, 10ms, {.y = -5}); // takes y over
    scheduler.advance(200ms);
    EXPECT_EQ(clip.position(), (Point{10, -5}));
    EXPECT_EQ(clip.scaleX(), 2);
    EXPECT_EQ(clip.rotation(), 0); // what was refused changed nothing

    auto doomed = std::make_unique<Clip>();
    scope.tweens(*doomed).leg(20ms, {.x = 1}).then(note("orphan"));
    doomed.reset();
    Scope owner = scope.inner();
    owner.tweens(clip).leg(20ms, {.y = 1}).then(note("owned"));
    owner.clear();
    scheduler.advance(50ms);
    EXPECT_THAT(log, ElementsAre("group"));
    EXPECT_EQ(clip.y(), -5);
}

TEST(Easing, EveryCurveRunsFromStartToEndWithoutAJump) {
    for (int curve = 0; curve <= static_cast<int>(Ease::bounceOut); ++curve) {
        double last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const double share = eased(static_cast<Ease>(curve), step / 1000.0);
            ASSERT_NEAR(share, last, 0.05) << "curve " << curve << ", step " << step;
            last = share;
        }
        EXPECT_NEAR(last, 1, 1e-9) << curve;
    }
}

} // namespace
} // namespace armavox
