#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

/// The stirrup that holds the barrel shut, `mc_Release`, and the thumb on it.
class BarrelLatch {
public:
    explicit BarrelLatch(StageGun& gun);

    bool beganOnReload() const { return beganOnReload_; }
    /// The closing barrel cams it back, and it springs home.
    void snap();

    Signal<> pressed;
    Signal<> returned;

private:
    void fl_ReloadMagazine();
    void fl_ReleaseReload();
    void openCoverRelease();
    void lockReceiverCover();

    Scope& scope_;
    Clip& stirrup_;
    Sound releaseOpenSound_;
    Sound releaseCloseSound_;
    bool beganOnReload_ = false; ///< letting go will return it
};

} // namespace armavox
