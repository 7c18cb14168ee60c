#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

struct BipodSheet {
    /// What is left of each leg's sliding part, `acc_Bipod_Leg`, while it stands.
    struct Telescoping {
        double front = 1;
        double rear = 1;
    };

    std::string_view sound = "accys_Sound_Bipod_Fold";
    Duration frontLegWaits = 500ms; ///< on the way down; a leg that waits makes a sound of its own
    Ease deploys = Ease::circInOut;
    Ease folds = Ease::backIn;
    double frontKick = -4; ///< degrees
    Duration kick{};
    Duration kickReturn{};
    std::optional<Telescoping> telescoping;
};

/// Two legs under the barrel, `acc_Bipod` and `acc_Bipod_Behind`, that a touch swings down or folds away. The panel
/// slides them on and off as they are.
class BipodClip {
public:
    BipodClip(StageGun& gun, const BipodSheet& sheet);

    /// Deployed, from the touch that swings it down to the one that folds it, on the gun or not.
    bool sightIsUp() const { return sightIsUp_; }
    /// Deployed and on the gun.
    bool bearsGun() const { return sightIsUp_ && mount_.visible(); }
    /// A shot kicks the legs, if they stand.
    void animateDeployedBipodStart();
    /// Legs fold back along the barrel, unless it is too short for them.
    void foldForwards(bool forwards);

    /// A gun with two rates of fire changes `kickReturn` between shots.
    BipodSheet sheet;

private:
    struct Leg {
        Clip& clip;
        double deployed;
        double kick;
        double telescopesTo;
    };

    void fl_FlipSightUpOrDown();
    void deploy();
    void fold();
    Tween& swing(const Leg& leg);
    void animateDeployedBipodEnd();

    Scope& scope_;
    Clip& mount_;
    Sound sound_;
    Leg front_;
    Leg rear_;
    double folded_ = 0;
    bool sightIsUp_ = false;
    bool rotationAnimating_ = false;
};

} // namespace armavox
