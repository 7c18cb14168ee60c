#pragma once

#include "weapons/common/gun/StageGun.h"

namespace armavox {

struct SprungSheet {
    std::string_view part; ///< its path from the gun
    Property moves = Property::x;
    double travel = 0; ///< from its rest pose
    Duration push{};
    Duration pause{};
    Duration back{};
};

/// A button, catch or plunger that goes in and springs back by itself.
class SprungPart {
public:
    SprungPart(StageGun& gun, const SprungSheet& sheet)
        : clip(gun[sheet.part]), sheet(sheet), rest(clip.get(sheet.moves)), scope_(gun.scope) {}

    Targets restPose() const { return Targets::of(sheet.moves, rest); }
    Targets pushedPose() const { return Targets::of(sheet.moves, rest + sheet.travel); }

    void push() {
        scope_.tween(clip, sheet.push, pushedPose()).then([this] {
            scope_.tween(clip, sheet.back, restPose()).delay(sheet.pause);
        });
    }

    Clip& clip;
    const SprungSheet sheet;
    const double rest;

private:
    Scope& scope_;
};

} // namespace armavox
