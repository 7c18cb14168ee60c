#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

/// The box that comes up under the gun while the cover is open.
///
/// The art places `mc_Ammo_Box` where it is in view, hidden and at alpha 0. Its frames work the lid: "closed" (frame
/// 1), "open" (the run that lifts it), "opened" (a single frame, and a stop), "close" (the run that drops it), and
/// "closed" again on the last frame, which is a stop too.
class AmmoBox {
public:
    explicit AmmoBox(StageGun& gun);

    static constexpr Duration slideTime = 500ms;

    Clip& clip;
    const double ammoBoxVisibleY, ammoBoxHiddenY;

    void slideIn(Action arrived);
    void slideOut();
    void hideAmmoBox();

    /// These two act only on a lid that is at rest the other way, and are heard.
    void openLid();
    void shutAmmoBox();
    /// Without a sound, from wherever it is.
    void liftLid();
    /// At once: "closed" or "opened".
    void showLid(std::string_view label);

private:
    void slowlyOpenAmmoBoxLid();

    Scope& scope_;
    Scope lifting_;
    Sound ammoBoxOpenSound_;
    Sound ammoBoxCloseSound_;
};

} // namespace armavox
