#pragma once

#include "weapons/common/gun/RollOverSelector.h"

namespace armavox {

/// Each of the Thompson's two levers rests pointing to the rear, at 0, and is turned right over to this.
inline constexpr double leverForward = -180;

/// Single shots or automatic. Its choice counts once it has come round, and waits while the gun is safe.
class SelectorLever final : public RollOverSelector {
public:
    explicit SelectorLever(StageGun& gun);

    FiringMode chosenMode() const { return lever.rotation() == 0 ? FiringMode::semi : FiringMode::automatic; }

private:
    void throwTo(const SelectorPosition& position) override;
};

/// Safe, or whatever the selector has chosen.
class SafetyLever final : public RollOverSelector {
public:
    SafetyLever(StageGun& gun, const SelectorLever& selector);

private:
    bool clicksAt(FiringMode mode) const override;
    void throwTo(const SelectorPosition& position) override;
    void switchToFire() { gun_.selectFiringMode(selector_.chosenMode()); }

    const SelectorLever& selector_;
};

} // namespace armavox
