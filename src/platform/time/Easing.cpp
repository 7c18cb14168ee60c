#include "platform/time/Easing.h"

#include <cmath>
#include <numbers>

namespace armavox {
namespace {

using Curve = double (*)(double);

double quad(double t) {
    return t * t;
}

double sine(double t) {
    return 1 - std::cos(t * std::numbers::pi / 2);
}

double circ(double t) {
    return 1 - std::sqrt(1 - t * t);
}

double back(double t) {
    constexpr double tenPercentOvershoot = 1.70158;
    return t * t * (t + tenPercentOvershoot * (t - 1));
}

/// A fall of one unit of time, then three rebounds, each half as long as the one before.
double bounce(double t) {
    double time = t * 2.75;
    if (time < 1)
        return time * time;
    time -= 1;
    double halfFlight = 0.5;
    for (; time > 2 * halfFlight && halfFlight > 0.125; halfFlight /= 2)
        time -= 2 * halfFlight;
    return 1 - time * (2 * halfFlight - time);
}

double out(Curve in, double t) {
    return 1 - in(1 - t);
}

double inOut(Curve in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 0.5 + out(in, 2 * t - 1) / 2;
}

} // namespace

double eased(Ease ease, double progress) {
    switch (ease) {
    case Ease::linear: break;
    case Ease::quadIn: return quad(progress);
    case Ease::quadOut: return out(quad, progress);
    case Ease::quadInOut: return inOut(quad, progress);
    case Ease::sineIn: return sine(progress);
    case Ease::sineOut: return out(sine, progress);
    case Ease::sineInOut: return inOut(sine, progress);
    case Ease::circIn: return circ(progress);
    case Ease::circOut: return out(circ, progress);
    case Ease::circInOut: return inOut(circ, progress);
    case Ease::backIn: return back(progress);
    case Ease::backOut: return out(back, progress);
    case Ease::backInOut: return inOut(back, progress);
    case Ease::bounceOut: return bounce(progress);
    }
    return progress;
}

} // namespace armavox
