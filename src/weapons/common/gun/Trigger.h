#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

struct TriggerSheet {
    /// What holds the blade still under a pressing finger. A bolt action's safety locks the striker, not the blade.
    enum class Stops { onSafe, onSafeOrStuckCase, never };
    /// Whether the click is heard at every press, or only at one that sets nothing off.
    enum class Clicks { everyPress, whenNothingFires };

    double pulled = 0; ///< from its rest pose
    Property moves = Property::rotation;
    std::string_view dryFireSound;
    Stops stops = Stops::onSafe;
    Clicks clicks = Clicks::everyPress;
    /// A heavy gun shakes a finger off the trigger, so its hit box widens about its origin this much while held.
    double heldWidens = 1;
};

/// The blade, `mc_Trigger`, and the finger on `mc_hitbox_Trigger`. What a press does is the gun's affair.
class Trigger {
public:
    Trigger(StageGun& gun, const TriggerSheet& sheet, Action pressed, Action released)
        : blade(gun["mc_Trigger"]), hitBox(gun["mc_hitbox_Trigger"]), scope_(gun.scope), sheet_(sheet),
          rest_(blade.get(sheet.moves)), dryFireSound_(gun.sound(sheet.dryFireSound)) {
        if (sheet.heldWidens != 1)
            widenWhileHeld();
        hitBox.on(Touch::begin, scope_, std::move(pressed));
        hitBox.on(Touch::end | Touch::out, scope_, std::move(released));
    }

    /// From its rest pose.
    double travel() const { return blade.get(sheet_.moves) - rest_; }
    void moveTo(double travel, Duration time) { scope_.tween(blade, time, Targets::of(sheet_.moves, rest_ + travel)); }
    void pull() { moveTo(sheet_.pulled, 100ms); }
    void letForward() { moveTo(0, 100ms); }
    void click() const { dryFireSound_.play(); }
    /// Whether a press moves the blade.
    bool givesWay(bool onSafe, bool stuckCase) const {
        return sheet_.stops == TriggerSheet::Stops::never || (!onSafe && !(stuckCase && caseStopsBlade()));
    }
    /// The end of a press that gave way or not, now that the gun has answered it. A trigger that clicks only when
    /// nothing fires stays forward, and clicks, on the press whose shot has stuck its case.
    void finishPress(bool gaveWay, bool stuckCase, bool setNothingOff) {
        const bool clicksAlone = sheet_.clicks == TriggerSheet::Clicks::whenNothingFires;
        if (gaveWay && !(clicksAlone && stuckCase && caseStopsBlade()))
            pull();
        if (setNothingOff || !clicksAlone)
            click();
    }

    Clip& blade;
    Clip& hitBox;

private:
    void widenWhileHeld() {
        hitBox.on(Touch::begin, scope_, [this, width = hitBox.width()] { hitBox.setWidth(width * sheet_.heldWidens); });
        hitBox.on(Touch::end | Touch::out, scope_, [this, width = hitBox.width()] { hitBox.setWidth(width); });
    }
    bool caseStopsBlade() const { return sheet_.stops == TriggerSheet::Stops::onSafeOrStuckCase; }

    Scope& scope_;
    TriggerSheet sheet_;
    double rest_;
    Sound dryFireSound_;
};

} // namespace armavox
