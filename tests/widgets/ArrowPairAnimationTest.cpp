#include "widgets/ArrowPairAnimation.h"

#include "support/AppTest.h"

namespace armavox {
namespace {

class ArrowPair : public AppTest {
protected:
    ArrowPair() {
        run("start");
        Clip& pair = runtime().root.add(runtime().art.symbol("home_Red_Arrows_All_45"));
        pair.setName("pair");
        back = pair["redArrow01"].x();
        front = pair["redArrow02"].x();
        animation.emplace(pair, owner.emplace(runtime().scheduler));
        animation->beginArrowAnimation();
    }

    void expectArrowsAt(double first, double second) {
        EXPECT_NEAR(clip("pair.redArrow01").x(), first, 0.1);
        EXPECT_NEAR(clip("pair.redArrow02").x(), second, 0.1);
    }

    double back;
    double front;
    std::optional<Scope> owner;
    std::optional<ArrowPairAnimation> animation;
};

TEST_F(ArrowPair, RestsTwoSecondsAndThenSwapsPlacesOverAndOver) {
    ASSERT_LT(back, front);
    for (int cycle = 0; cycle < 3; ++cycle) {
        run("wait 2");
        expectArrowsAt(back, front);
        run(R"(wait 0.25
               expect pair.redArrow02.x -38 0.2
               expect pair.redArrow02.alpha 0 0.01
               wait 0.25
               expect pair.redArrow02.alpha 1)");
        expectArrowsAt(front, back);
        run("wait 2.5");
    }
}

TEST_F(ArrowPair, StoppedInTheSecondHalfOfItsCycleItReturnsToRestAndStaysThere) {
    run("wait 4.6");
    animation->killAllTweens();
    run("wait 3");
    expectArrowsAt(back, front);
}

} // namespace
} // namespace armavox
