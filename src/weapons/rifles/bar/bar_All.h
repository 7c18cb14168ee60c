#pragma once

#include "weapons/common/gun/BipodClip.h"
#include "weapons/common/gun/DetachedHandleGun.h"
#include "weapons/common/gun/FoldingCarryHandleClip.h"
#include "weapons/common/gun/MagazineFeed.h"
#include "weapons/rifles/bar/ChangeLever.h"

namespace armavox {

/// The M1918A2 BAR: an open bolt with two automatic rates and no single shots. Its bipod steadies it.
class bar_All final : public DetachedHandleGun {
public:
    explicit bar_All(WeaponHost& host);

    void unloadMagOnStart() override { magazine.unloadMagOnStart(); }
    std::optional<std::string> field(std::string_view name) const override;
    void tweenMagReleasePush();

    MagazineFeed magazine;
    ChangeLever selector;

private:
    void chooseRecoil() override;
    void discharge() override;
    Duration returnStrokeTime() const override;

    BipodClip bipod_;
    FoldingCarryHandleClip carryHandle_;
    FlipPart rearSight_;
    FlipPart shoulderRest_;
    Clip& magRelease_;
    double initialMagReleaseX_;
};

} // namespace armavox
