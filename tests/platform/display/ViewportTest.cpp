#include "platform/display/Viewport.h"

#include <gtest/gtest.h>

namespace armavox {
namespace {

TEST(Viewport, TurnsAndFitsTheStageAndInputTurnsWithIt) {
    const std::pair<Orientation, Point> topLeftCorners[] = {
        {Orientation::rotatedRight, {0, 424}},
        {Orientation::rotatedLeft, {2048, 1624}},
        {Orientation::upsideDown, {1624, 0}},
        {Orientation::deviceDefault, {424, 2048}},
    };
    for (const auto& [orientation, corner] : topLeftCorners) {
        const Viewport viewport(2048, 2048, orientation);
        EXPECT_EQ(viewport.toWindow()({0, 0}), corner);
        EXPECT_EQ(viewport.toStage(corner), (Point{0, 0}));
        EXPECT_EQ(viewport.toStage({1024, 1024}), (Point{512, 300}));
    }
}

TEST(Viewport, TheLetterboxLiesBeyondTheStage) {
    const Viewport viewport(1224, 600);
    EXPECT_EQ(viewport.stageInWindow().corners(), (Rect{100, 0, 1024, 600}.corners()));
    EXPECT_EQ(viewport.toStage({40, 10}), (Point{-60, 10}));
}

} // namespace
} // namespace armavox
