#pragma once

#include "weapons/common/gun/ClosedBoltMechanism.h"
#include "weapons/common/gun/RollOverSelector.h"
#include "weapons/rifles/OperatingRod.h"

namespace armavox {

/// How the action stands on a stuck case.
struct RodJam {
    double rodBack = 0;
    double caseRotation = 0;
    double caseLift = 0;
};

struct OperatingRodSheet {
    FirearmSheet firearm;
    ClosedBoltCycle cycle;
    Duration springTime{}; ///< of a rod that is let go
    RodJam jam;
    std::string_view fireSelectSound;
    double safetyOffRotation = 0;
};

/// A self-loading rifle with an operating rod and a two-position safety. How it is fed, and what holds its action
/// open, is each rifle's own.
class OperatingRodRifle : public ClosedBoltMechanism {
public:
    bool isReady() const override;

    OperatingRod rod;
    RollOverSelector selector;

protected:
    OperatingRodRifle(WeaponHost& host, const OperatingRodSheet& sheet);

    /// The rifle's own rule of the monitor pass. It runs once the case is out, and sets `action.holdOpen`.
    virtual void monitorHoldOpen() = 0;

private:
    void monitorBoltActivity() override;
    void poseJam() override;
    void shutBolt() override;

    void extractAndFeed();
    void catchOpen();

    RodJam jam_;
};

} // namespace armavox
