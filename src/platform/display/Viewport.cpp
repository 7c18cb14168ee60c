#include "platform/display/Viewport.h"

#include "platform/display/DrawList.h"

#include <algorithm>

namespace armavox {
namespace {

constexpr Rect stage{0, 0, stageWidth, stageHeight};

/// Written out, because sines and cosines would leave the picture a hair off the pixel grid.
Transform turnFor(Orientation orientation) {
    switch (orientation) {
    case Orientation::rotatedLeft: return {.a = -1, .d = -1};
    case Orientation::upsideDown: return {.a = 0, .b = 1, .c = -1, .d = 0};
    case Orientation::deviceDefault: return {.a = 0, .b = -1, .c = 1, .d = 0};
    default: return {};
    }
}

} // namespace

Viewport::Viewport(double windowWidth, double windowHeight, Orientation orientation) {
    const Transform turn = turnFor(orientation) * Transform::translation(stage.centre() * -1);
    const Rect turned = boundsOf(transformed(stage.corners(), turn));
    const double scale = std::min(windowWidth / turned.width, windowHeight / turned.height);
    toWindow_ = Transform::translation({windowWidth / 2, windowHeight / 2}) * Transform::scaling(scale, scale) * turn;
}

Rect Viewport::stageInWindow() const {
    return boundsOf(transformed(stage.corners(), toWindow_));
}

} // namespace armavox
