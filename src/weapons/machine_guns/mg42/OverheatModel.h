#pragma once

#include "platform/time/Timer.h"
#include "weapons/common/gun/StageGun.h"

namespace armavox {

/// The heat of the barrel. Every stroke adds one; a warm jacket smokes, and a hot one jams the gun. It cools by one
/// every 50 ms while the gun rests.
class OverheatModel {
public:
    explicit OverheatModel(StageGun& gun);

    /// From -1, where cooling may leave it.
    int heatCounter() const { return heatCounter_; }

    /// Counts a forward stroke, if the options ask for heat. True if the gun must jam for it.
    bool strokeOverheats();
    void startCooling() { overHeatResetTimer_.start(); }
    void stopCooling() { overHeatResetTimer_.stop(); }

private:
    /// The shield's smoke is kept in twentieths, of full opacity and of a second, so that its steps add up exactly.
    static constexpr int thinnestSmoke = 4;
    static constexpr int densestSmoke = 14;
    static constexpr int briefestSmoke = 8;

    void releaseShieldSmoke();
    void overheat();
    void reduceOverHeatVariables();

    StageGun& gun_;
    Timer overHeatResetTimer_;
    Sound rifleOverheat_;
    int heatCounter_ = 0;
    int heatShieldSmokeAlpha_ = thinnestSmoke;
    int heatShieldSmokeTime_ = briefestSmoke;
};

} // namespace armavox
