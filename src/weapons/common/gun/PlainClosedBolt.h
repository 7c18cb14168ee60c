#pragma once

#include "weapons/common/gun/BoundedHandleDrag.h"
#include "weapons/common/gun/ClosedBoltMechanism.h"

namespace armavox {

/// A closed bolt that nothing holds open. Its handle springs home from wherever it is let go, and after the last round
/// the bolt is heard to slam on the empty chamber.
class PlainClosedBolt : public ClosedBoltMechanism {
public:
    BoundedHandleDrag handle;

protected:
    PlainClosedBolt(WeaponHost& host, const FirearmSheet& sheet, const ClosedBoltCycle& cycle);

private:
    bool staysOpen() const override { return false; }
    bool lastLightLingers() const override { return true; }
    void caseThrown() override;

    void tweenChargingHandleClosed();
};

} // namespace armavox
