#pragma once

#include "weapons/common/gun/ShakeToLoad.h"
#include "weapons/common/gun/SprungPart.h"

namespace armavox {

struct CoverLatch {
    std::string_view part = "mc_Cover_Release"; ///< its path from the gun
    Property moves = Property::x;
    double travel = -20;
};

struct CoverSheet {
    double maxCoverOpenAngle = 115;
    double heldAt = 114.5;          ///< where it stays under a finger that goes further
    std::optional<double> letsGoAt; ///< a finger that goes this far loses it
    Touch grabbedBy = Touch::begin; ///< with `move`, a finger that slides onto the open cover takes it too
    CoverLatch latch;
    std::string_view receiverCoverOpenSound = "m249_Receiver_Cover_Open";
    std::string_view receiverCoverCloseSound = "m249_Receiver_Cover_Close";
};

/// The lid over the feed tray. A touch on its button pops it open; a finger then swings it, and it latches when it is
/// brought down or the device is jerked.
///
/// The art supplies `mc_Receiver_Cover_All`, whose origin is its hinge at the front and which should hold a generous
/// hit area of its own, and `hitbox_CoverButton`, which lies over the shut cover and lets fingers through while the
/// cover is open. The button must not overlap the charging handle's hit box.
class FeedCover {
public:
    FeedCover(StageGun& gun, const CoverSheet& sheet);

    Clip& clip;
    Clip& button;

    /// From half a second after it pops until it has latched.
    bool isOpen() const { return coverOpen_; }
    bool isHeld() const { return startedOnCover_; }
    void animateShutCover();

    Signal<> popped;
    /// It is down, and still counts as open.
    Signal<> latching;
    /// A finger has taken it (true) or let it go.
    Signal<bool> held;

private:
    void flipOpenReceiverCover();
    void setCoverOpen(bool open);
    void setHeld(bool isHeld);
    void fl_StageMoveMonitor(const TouchEvent& touch);
    void deviceJerked();
    void lockReceiverCover();

    StageGun& gun_;
    CoverSheet sheet_;
    SprungPart latch_;
    ShakeToLoad shake_;
    Scope opening_;
    Sound receiverCoverOpenSound_;
    Sound receiverCoverCloseSound_;
    bool coverOpen_ = false;
    bool startedOnCover_ = false;
};

} // namespace armavox
