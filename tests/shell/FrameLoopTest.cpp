#include "support/AppTest.h"

namespace armavox {
namespace {

using FrameLoop = AppTest;

TEST_F(FrameLoop, SkipsALongStallAndTicksAtTheScreensRate) {
    run("launch");
    Scope scope(runtime().scheduler);
    int ticks = 0;
    runtime().everyFrame.listen(scope, [&] { ++ticks; });
    runtime().beginFrame(10s);
    runtime().endFrame();
    EXPECT_EQ(ticks, 6);

    ticks = 0;
    runtime().setFrameRate(30);
    run("wait 1");
    EXPECT_EQ(ticks, 30);
}

} // namespace
} // namespace armavox
