#pragma once

#include "weapons/common/gun/MagazineFeed.h"
#include "weapons/common/gun/PlainClosedBolt.h"
#include "weapons/common/gun/RollOverSelector.h"

namespace armavox {

/// The Sturmgewehr 44. Its lever only chooses between safe and fire; a push button decides whether that means single
/// shots or automatic.
class stg44_All final : public PlainClosedBolt {
public:
    static constexpr int capacity = 30;
    static constexpr double safetyOffRotation = 65;
    static constexpr double triggerPulled = 13;

    explicit stg44_All(WeaponHost& host);

    MagazineFeed magazine;
    RollOverSelector selector;
    Clip& fullAutoButton;
    /// The sprung cover over the port, shown "shut" or "open".
    Clip& dustCover;

    void report(Readout& readout) const override;

private:
    void monitorBoltActivity() override;
    void jammed() override;

    void caseBackInside();

    void openCoverOnceBoltLeaves();
    void handleLetGo() const;
    void leverMoved();
    void fl_FireSelector2_Switch();
    void obeyButton();
    bool buttonIsOn() const { return fullAutoButton.label() == "on"; }

    Sound fullAutoButtonSound_;
};

} // namespace armavox
