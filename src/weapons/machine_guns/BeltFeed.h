#pragma once

#include "weapons/common/gun/Firearm.h"
#include "weapons/machine_guns/FeedCover.h"
#include "weapons/machine_guns/LiveBelt.h"
#include "weapons/machine_guns/SpentBelt.h"

namespace armavox {

/// How a belt is changed once the cover has popped.
struct BeltChange {
    enum class Lid {
        leftToHand,
        openedByAutoReload, ///< which is also heard to haul the whole belt
    };

    int vanishesBelow = 0; ///< a belt with fewer rounds than this is gone at once
    int returnsBelow = 12; ///< one with fewer than this runs back into the box
    Duration pause{};      ///< before a belt runs back, and before auto reload draws the next
    Lid lid = Lid::leftToHand;
};

struct BeltFeedSheet {
    enum class Links { leaveAsBelt, fallApart };

    CoverSheet cover;
    BeltSheet belt;
    BeltChange change;
    Links links = Links::leaveAsBelt;
};

/// What a machine gun has in place of a magazine. With the cover open a finger draws the belt from its box up into the
/// tray, which counts as a fresh belt on top of the chambered round, or lets it sink back. The feed follows the gun's
/// shots by itself; the gun need only ask whether the cover is open.
///
/// Each part's header says what it needs of the art. The feed itself needs `mc_hitbox_BeltTrack`, placed hidden, which
/// covers the belt's whole way from box to tray, since a finger that leaves it lets go. Any touch that ends on it
/// recounts the rounds, so it must lie below the cover and the cover's button in the drawing order.
class BeltFeed {
public:
    BeltFeed(Firearm& gun, const BeltFeedSheet& sheet);

    FeedCover cover;
    AmmoBox box;
    LiveBelt belt;
    Clip& track;
    bool beltLoaded = false; ///< one lies in the tray

    void tweenInAmmoBox();
    void report(Readout& readout) const;

private:
    void coverPopped();
    void coverHeld(bool held);
    void coverLatches();
    void boxArrived();
    void takeOutBelt();

    void fl_DragBeltBegin(const TouchEvent& touch);
    void fl_DragBeltEnd();
    void checkHowManyBulletsToLeave();
    void tweenRoundsIntoLoadedPosition();
    void tweenRoundsBackIntoBox();
    void turnOffDragTimer();
    bool autoReloadWorksLid() const;
    /// At once, on a gun that makes no pause.
    void afterPause(Action step);

    void shotFired();
    void wiggle();
    void moveUpBeltBulletMask();

    Firearm& gun_;
    BeltChange change_;
    std::optional<SpentBelt> spent_;
    Clip& handleBox_;
    Scope changing_; ///< steps that are still to come; latching the cover calls them off
    Sound bulletBeltLock_;
    Sound bulletDragMultiple_;
    bool playRoundsLockSound_ = false;
};

} // namespace armavox
