#pragma once

#include "platform/display/Clip.h"

namespace armavox {

/// A length of belt hanging from the feed tray, live or spent.
///
/// The art places it as it hangs from a loaded gun, hidden. Its links are a child that is masked by its sibling
/// `mc_Mask`: the *window*, a rectangle whose origin (`data-pivot`) is on its top edge and whose height is exactly that
/// of the links, so that a shorter window shows the top ones. Its frames, from "first" (frame 1) to "last" (a stop),
/// sway the links once.
class BeltPiece {
public:
    explicit BeltPiece(Clip& piece) : clip(piece), loadedY(piece.y()), window_(piece["mc_Mask"]) {
        clip.setInput(false);
        clip.hide();
    }

    Clip& clip;
    const double loadedY;

    /// 1 is the whole piece.
    double shareShown() const { return window_.scaleY(); }
    void showShare(double share) { window_.setScaleY(std::max(share, 0.0)); }

    void wiggle() {
        if (!clip.playing())
            clip.playFrom("first");
    }

    /// Out of place by `step` at one shot, and back at the next: to the eye the links run on.
    void jerk(double step) {
        isJerked_ = !isJerked_;
        clip.setY(loadedY + (isJerked_ ? step : 0));
    }

private:
    Clip& window_;
    bool isJerked_ = false;
};

} // namespace armavox
