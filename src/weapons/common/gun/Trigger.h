#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

struct TriggerSheet {
    double pulled = 0; ///< from its rest pose
    Property moves = Property::rotation;
    std::string_view dryFireSound;
};

/// The blade, `mc_Trigger`, and the finger on `mc_hitbox_Trigger`. What a press does is the gun's affair.
class Trigger {
public:
    Trigger(StageGun& gun, const TriggerSheet& sheet, Action pressed, Action released)
        : blade(gun["mc_Trigger"]), hitBox(gun["mc_hitbox_Trigger"]), scope_(gun.scope), sheet_(sheet),
          rest_(blade.get(sheet.moves)), dryFireSound_(gun.sound(sheet.dryFireSound)) {
        hitBox.on(Touch::begin, scope_, std::move(pressed));
        hitBox.on(Touch::end | Touch::out, scope_, std::move(released));
    }

    /// From its rest pose.
    double travel() const { return blade.get(sheet_.moves) - rest_; }
    void moveTo(double travel, Duration time) { scope_.tween(blade, time, Targets::of(sheet_.moves, rest_ + travel)); }
    void pull() { moveTo(sheet_.pulled, 100ms); }
    void letForward() { moveTo(0, 100ms); }
    void click() const { dryFireSound_.play(); }

    Clip& blade;
    Clip& hitBox;

private:
    Scope& scope_;
    TriggerSheet sheet_;
    double rest_;
    Sound dryFireSound_;
};

} // namespace armavox
