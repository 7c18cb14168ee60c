#pragma once

#include "weapons/common/gun/RollOverSelector.h"

namespace armavox {

/// The slide within the trigger guard: back for single shots, forward for automatic. The mode changes only once the
/// slide has arrived, and never off safe, which is the handle's affair.
class SlidingSelector final : public RollOverSelector {
public:
    SlidingSelector(StageGun& gun, const SelectorSheet& sheet);

    double xFor(FiringMode mode) const;
    /// Anywhere ahead of its rear stop is automatic.
    FiringMode mode() const { return lever.x() <= fireSelectorInitialX_ ? FiringMode::semi : FiringMode::automatic; }

private:
    void throwTo(const SelectorPosition& position) override;
    void arrive();
    /// It lies next to the trigger, so on automatic it waits for a finger on the front one.
    void guardRearBox();

    double fireSelectorInitialX_;
};

} // namespace armavox
