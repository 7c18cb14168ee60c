#pragma once

#include "platform/display/Geometry.h"

namespace armavox {

class Clip;

/// What a finger does to a clip. Every finger is a pointer too: a press is `begin`, a release `end`, a click `tap`.
/// Kinds combine for listening: `Touch::end | Touch::out`.
enum class Touch : unsigned {
    begin = 1 << 0,
    move = 1 << 1,
    end = 1 << 2,      ///< no `out` follows it
    over = 1 << 3,     ///< the clip has become the finger's target; comes before `begin`
    out = 1 << 4,      ///< the clip is the held finger's target no longer
    tap = 1 << 5,      ///< pressed and released on the same clip; comes after `end`
    rollOver = 1 << 6, ///< the finger has come onto the clip or any of its children; does not bubble
    rollOut = 1 << 7,  ///< it has left the clip and all of its children; does not bubble
};

constexpr Touch operator|(Touch a, Touch b) {
    return static_cast<Touch>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool includes(Touch kinds, Touch kind) {
    return (static_cast<unsigned>(kinds) & static_cast<unsigned>(kind)) != 0;
}

using TouchId = int;

struct TouchEvent {
    Touch kind = Touch::begin;
    TouchId id = 0;
    Point stage;
    Point local;            ///< in the units of the clip that is listened to
    Clip* target = nullptr; ///< where the event began to bubble
};

} // namespace armavox
