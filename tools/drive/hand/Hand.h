#pragma once

#include "platform/display/Clip.h"

#include <map>

namespace armavox {

class Simulation;

/// A point of the stage, and the clip that a finger is meant for there, if any.
struct Spot {
    Point point;
    WeakRef<const Clip> clip;
};

/// The fingers on the glass, each known by the name it was put down under. Using one that is not down throws.
class Hand {
public:
    explicit Hand(Simulation& simulation) : simulation_(simulation) {}

    void down(const std::string& finger, const Spot& spot);
    void up(const std::string& finger);
    void tap(const Spot& spot);

    /// In a straight line, with one event a frame.
    void slideTo(const std::string& finger, const Spot& spot, Duration duration);
    /// `offset` is in the units of the parent of the finger's clip, or else in the stage's.
    void slideBy(const std::string& finger, Point offset, Duration duration);
    /// One event, and no time passes.
    void moveTo(const std::string& finger, Point point);

    void liftAll();
    Point positionOf(const std::string& finger) { return held(finger).spot.point; }

private:
    struct Finger {
        TouchId id;
        Spot spot;
    };

    Finger& held(const std::string& finger);

    Simulation& simulation_;
    std::map<std::string, Finger> fingers_;
    TouchId lastId_ = 0;
};

} // namespace armavox
