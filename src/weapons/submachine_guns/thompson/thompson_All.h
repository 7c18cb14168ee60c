#pragma once

#include "weapons/submachine_guns/SubmachineGun.h"
#include "weapons/submachine_guns/thompson/ThompsonLevers.h"

namespace armavox {

/// How the magazine catch swings, on the stage and in the lesson.
struct CatchSwing {
    double rotation = 0;
    Duration push{};
    Duration pause{};
    Duration back{};
};

/// The M1A1 Thompson. Safety and selector are two levers, it takes a stick or a drum, and its bolt stays open after the
/// last round.
class thompson_All final : public SubmachineGun {
public:
    static constexpr int stickRounds = 30;
    static constexpr int drumRounds = 50;
    static constexpr CatchSwing catchSwing{.rotation = 8, .push = 200ms, .pause = 100ms, .back = 125ms};

    explicit thompson_All(WeaponHost& host);

    SelectorLever selector;
    SafetyLever safety;
    Clip& magRelease;

private:
    bool triggerClicks() const override { return onSafe() || bulletCount < 1; }
    void tweenMagReleasePush();
};

} // namespace armavox
