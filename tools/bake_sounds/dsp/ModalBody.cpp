#include "bake_sounds/dsp/ModalBody.h"

#include "bake_sounds/dsp/Random.h"

#include <string>
#include <utility>

namespace armavox::synth {
namespace {

constexpr double highestMode = 16'000;
/// About the ratio of a tube's or plate's first overtones.
constexpr double widestSpacing = 1.7;

Samples resonate(const Samples& force, double hertz, double ring) {
    const double angle = 2 * pi * hertz / sampleRate;
    const double radius = decayed(secondsAt(1), ring);
    const double drive = std::sin(angle);
    const double feedback = 2 * radius * std::cos(angle);

    Samples motion(force.size());
    double last = 0, beforeLast = 0;
    for (std::size_t i = 0; i < force.size(); ++i) {
        beforeLast = std::exchange(last, drive * force[i] + feedback * last - radius * radius * beforeLast);
        motion[i] = static_cast<float>(last);
    }
    return motion;
}

} // namespace

Samples ModalBody::answerTo(Samples force) const {
    force.resize(force.size() + samplesIn(audibleFor(ring)));
    Random shape(std::to_string(std::lround(pitch)));
    const double spacing = std::min(widestSpacing, std::pow(highestMode / pitch, 1.0 / modes));

    Samples answer;
    for (int mode = 0; mode < modes; ++mode) {
        const double ratio = mode == 0 ? 1 : std::pow(spacing, mode + shape.between(-0.45, 0.45));
        const double modeRing = ring * std::pow(ratio, -0.3) * (mode == 0 ? 1 : shape.between(0.35, 1));
        const double strength = std::pow(ratio, 2 * (bright - 1)) * shape.between(0.3, 1);
        const double phase = shape.noise() < 0 ? -1 : 1;
        mixInto(answer, resonate(force, pitch * ratio, modeRing), phase * strength);
    }
    return answer;
}

} // namespace armavox::synth
