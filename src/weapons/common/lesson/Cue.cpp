#include "weapons/common/lesson/Cue.h"

namespace armavox::lesson {
namespace {

constexpr int tapFrames = 6;
constexpr int jerkWindUp = 3;
constexpr int jerkDyingAway = 14;

} // namespace

Cue Cue::from(Side reachingFrom) const {
    Cue cue = *this;
    cue.side = reachingFrom;
    return cue;
}

Cue Cue::bent(double share) const {
    Cue cue = *this;
    cue.bend = share;
    return cue;
}

Cue tap(int frame, Spot spot) {
    return hold(frame, frame + tapFrames, std::move(spot));
}

Cue hold(int first, int last, Spot spot) {
    return {.kind = Cue::Kind::press, .first = first, .last = last, .spot = std::move(spot)};
}

Cue pointAt(int first, int last, Spot spot) {
    return {.kind = Cue::Kind::point, .first = first, .last = last, .spot = std::move(spot)};
}

Cue swipe(int first, int last, Spot from, Spot to) {
    return {.kind = Cue::Kind::swipe, .first = first, .last = last, .spot = std::move(from), .goal = std::move(to)};
}

Cue swipeBy(int first, int last, Spot from, Point travel) {
    return {.kind = Cue::Kind::swipe, .first = first, .last = last, .spot = std::move(from), .travel = travel};
}

Cue drag(int first, int last, Spot part, Point travel) {
    return {.kind = Cue::Kind::drag, .first = first, .last = last, .spot = std::move(part), .travel = travel};
}

Cue jerk(int frame) {
    return {.kind = Cue::Kind::jerk, .first = frame - jerkWindUp, .last = frame + jerkDyingAway};
}

} // namespace armavox::lesson
