#pragma once

#include "platform/display/Clip.h"

namespace armavox {

/// Where a dragged clip's origin may go, in its parent's units. It is asked at every move; empty means anywhere.
using DragBounds = std::function<Rect()>;

/// A clip following one finger, at the offset at which it was picked up.
class Drag {
public:
    Drag(Clip& clip, Point finger, DragBounds bounds);

    /// Null once the clip is gone.
    Clip* clip() const { return clip_.get(); }
    void setBounds(DragBounds bounds) { bounds_ = std::move(bounds); }
    /// Fingers are given in stage units.
    void follow(Point finger);

private:
    WeakRef<Clip> clip_;
    DragBounds bounds_;
    Point finger_; ///< this and the rest are in the parent's units
    Point offset_;
    Point leftAt_;
};

} // namespace armavox
