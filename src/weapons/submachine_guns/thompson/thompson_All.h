#pragma once

#include "weapons/common/gun/SprungPart.h"
#include "weapons/submachine_guns/SubmachineGun.h"
#include "weapons/submachine_guns/thompson/ThompsonLevers.h"

namespace armavox {

/// The M1A1 Thompson. Safety and selector are two levers, it takes a stick or a drum, and its bolt stays open after the
/// last round.
class thompson_All final : public SubmachineGun {
public:
    static constexpr int stickRounds = 30;
    static constexpr int drumRounds = 50;

    explicit thompson_All(WeaponHost& host);

    SelectorLever selector;
    SafetyLever safety;
    SprungPart magRelease;

private:
    bool triggerClicks() const override { return onSafe() || bulletCount() < 1; }
};

} // namespace armavox
