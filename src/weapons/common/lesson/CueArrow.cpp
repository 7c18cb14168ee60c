#include "weapons/common/lesson/CueArrow.h"

#include <cmath>
#include <numbers>

namespace armavox {
namespace {

constexpr int mostDots = 32;
constexpr double dotSpacing = 27;
constexpr double overshoot = 62;
constexpr double firstDotScale = 0.6;

double lengthOf(Point vector) {
    return std::hypot(vector.x, vector.y);
}

} // namespace

Point CuePath::at(double share) const {
    const Point chord = to - from;
    const Point sideways{chord.y, -chord.x};
    return from + chord * share + sideways * (4 * bend * share * (1 - share));
}

Point CuePath::heading(double share) const {
    const Point step = at(share + 0.01) - at(share - 0.01);
    return lengthOf(step) == 0 ? Point{1, 0} : step * (1 / lengthOf(step));
}

double CuePath::length() const {
    return lengthOf(at(0.5) - from) + lengthOf(to - at(0.5));
}

CueArrow::CueArrow(ArtLibrary& art) : Clip("cueArrow"), head_(add(art.symbol("cueArrowHead"))) {
    for (int dot = 0; dot < mostDots; ++dot)
        dots_.push_back(&add(art.symbol("cueArrowDot")));
}

void CueArrow::layAlong(const CuePath& path) {
    const double length = path.length();
    const Point heading = path.heading(1);
    const auto pointAt = [&](double way) {
        return way < length ? path.at(way / length) : path.to + heading * (way - length);
    };

    const double wholeWay = length + overshoot;
    const int count = std::min(static_cast<int>(std::lround(wholeWay / dotSpacing)), mostDots);
    for (int index = 0; Clip * dot : dots_) {
        const double share = static_cast<double>(index) / count;
        dot->setVisible(index++ < count);
        dot->setPosition(pointAt(wholeWay * share));
        dot->setScale(std::lerp(firstDotScale, 1.0, share));
    }
    head_.setPosition(pointAt(wholeWay));
    head_.setRotation(std::atan2(heading.y, heading.x) * 180 / std::numbers::pi);
}

} // namespace armavox
