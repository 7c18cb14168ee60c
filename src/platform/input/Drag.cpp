#include "platform/input/Drag.h"

namespace armavox {
namespace {

Point inParentOf(const Clip& clip, Point stage) {
    return clip.parent() ? clip.parent()->stageToLocal(stage) : stage;
}

} // namespace

Drag::Drag(Clip& clip, Point finger, DragBounds bounds)
    : clip_(&clip), bounds_(std::move(bounds)), finger_(inParentOf(clip, finger)), offset_(clip.position() - finger_),
      leftAt_(clip.position()) {}

void Drag::follow(Point finger) {
    Clip* dragged = clip();
    if (!dragged)
        return;

    // Where code has moved the clip since the last move, the finger holds it from there.
    if (dragged->x() != leftAt_.x)
        offset_.x = dragged->x() - finger_.x;
    if (dragged->y() != leftAt_.y)
        offset_.y = dragged->y() - finger_.y;

    finger_ = inParentOf(*dragged, finger);
    leftAt_ = bounds_ ? bounds_().clamp(finger_ + offset_) : finger_ + offset_;
    dragged->setPosition(leftAt_);
}

} // namespace armavox
