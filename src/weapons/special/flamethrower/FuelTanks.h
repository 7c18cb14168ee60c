#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

/// The pair of tanks, the fuel in them, and the hose that joins them to the wand.
class FuelTanks {
public:
    static constexpr int fuelCapacity = 350;
    /// How far below their place the tanks lie when they are off.
    static constexpr double drop = 400;
    /// Where the mask shows the hose disconnected.
    static constexpr Targets hoseMaskStaging{.x = -1139, .y = 729};

    /// `beforeSwap` runs when a touch is about to exchange attached tanks.
    FuelTanks(StageGun& gun, Action beforeSwap);

    /// Takes them off, for the user to attach.
    void unloadMagazine();
    void burnOneUnit();
    void silence() const { channel_.stop(); }

    int fuelCount() const { return fuelCount_; }
    bool hasFuel() const { return fuelCount_ > 0; }
    /// They are off, or on their way.
    bool tanksReloading() const { return tanksReloading_; }
    bool intialLoad() const { return intialLoad_; }

    Clip& clip;
    Clip& hoseMask;
    /// The hose as it runs to the tanks' coupling, and as it lies slack on the bench while they are off.
    Clip& hose;
    Clip& looseHose;
    const double tanksInitialY;
    const Targets hoseMaskLoaded;

private:
    void fl_TankTouchBegin();
    void reloadTanks();
    void tweenDownTanks();
    void tweenUpTanks();
    void connectHose();
    void finishReload();
    void dropHose(Duration time);

    Scope& scope_;
    Action beforeSwap_;
    Sound hoseOutSound_;
    Sound hoseInSound_;
    Sound refillSound_;
    Channel channel_;
    int fuelCount_ = 0;
    bool tanksReloading_ = false;
    bool intialLoad_ = true; ///< they have yet to be attached for the first time
};

} // namespace armavox
