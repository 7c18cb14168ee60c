#include "weapons/pistols/luger/SteppedToggleHandle.h"

#include <algorithm>
#include <cmath>

namespace armavox {

SteppedToggleHandle::SteppedToggleHandle(StageGun& gun, Clip& toggle)
    : breechBlock(toggle["mc_Chamber_Cover"]), loadedIndicator(breechBlock["mc_Loaded_Indicator"]), gun_(gun),
      toggle_(toggle), pivot_(toggle["mc_Front_Arm.mc_Pivot"]), wheel_(toggle["mc_Wheel"]),
      grip_(gun, {.hitBox = "mc_hitbox_Charging_Handle"}) {
    Clip& box = grip_.hitBox;
    box.on(Touch::begin | Touch::rollOver, gun.scope,
           [this](const TouchEvent& touch) { fl_DragChargingHandleBegin(touch); });
    box.on(Touch::begin, gun.scope, [this] { grip_.close(); });
    box.on(Touch::move, gun.scope, [this](const TouchEvent& touch) { fl_DragChargingHandleMove(touch); });
    box.on(Touch::end | Touch::out, gun.scope, [this] { fl_DragChargingHandleEnd(); });
}

void SteppedToggleHandle::updateWheelXandY() {
    wheel_.setPosition(pivot_.parent()->pose().transform()(pivot_.position()));
}

double SteppedToggleHandle::slidBack() const {
    return static_cast<double>(frame() - lastFrameInPlace) / (toggle_.frames() - lastFrameInPlace);
}

void SteppedToggleHandle::fl_DragChargingHandleBegin(const TouchEvent& touch) {
    steppedAt_ = touch.local;
    grabbed();
}

void SteppedToggleHandle::fl_DragChargingHandleMove(const TouchEvent& touch) {
    if (!steppedAt_)
        return;
    if (const int frames = framesFor(touch.local - *steppedAt_)) {
        toggle_.showFrame(frame() + frames);
        steppedAt_ = touch.local;
        updateWheelXandY();
    }
}

void SteppedToggleHandle::fl_DragChargingHandleEnd() {
    if (!steppedAt_)
        return;
    steppedAt_.reset();
    grip_.open();
    released();
}

int SteppedToggleHandle::framesFor(Point moved) const {
    constexpr double step = 2;
    constexpr double brisk = 5;
    constexpr double flick = 20;
    if (moved.x <= -step || moved.y <= -step) {
        // A flick comes as a few long moves, and must open it as far as the same stroke made slowly.
        const double drawn = std::hypot(std::min(moved.x, 0.0), std::min(moved.y, 0.0));
        const int flicked = drawn > flick ? static_cast<int>(drawn / brisk) : 0;
        return std::max(1 + (moved.x < -brisk ? 2 : 0) + (moved.y < -brisk ? 2 : 0), flicked);
    }
    if (moved.x >= step || (moved.y >= step && !gun_.boltReleaseEngaged()))
        return -1;
    return 0;
}

} // namespace armavox
