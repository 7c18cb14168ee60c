#pragma once

#include "weapons/common/gun/Firearm.h"

namespace armavox {

/// The coils `mc_spring01` onwards, spread evenly between the first one's drawn place and the handle. The spring keeps
/// up with the handle's runs by itself; the gun's monitor calls `compressSpring` for a handle that is moved by hand.
class RecoilSpring final : private Tweenable {
public:
    /// What becomes of the gap between the last coil and the handle while the gun is safe.
    enum class OnSafe { keepsGap, closesGap };

    RecoilSpring(Firearm& gun, int coils, OnSafe onSafe = OnSafe::keepsGap);

    void compressSpring() { spreadTo(gun_.action.handle.x()); }

private:
    /// To tweens, its x is that of the handle.
    double get(Property) const override { return gun_.action.handle.x(); }
    void set(Property, double handleX) override { spreadTo(handleX); }
    void spreadTo(double handleX);

    Firearm& gun_;
    std::vector<Clip*> springArray_;
    OnSafe onSafe_;
    double springMinX_;
    double springToChOffset_;
};

} // namespace armavox
