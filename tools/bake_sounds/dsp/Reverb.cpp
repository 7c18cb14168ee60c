#include "bake_sounds/dsp/Reverb.h"

#include "bake_sounds/dsp/Convolution.h"
#include "bake_sounds/dsp/Filter.h"

namespace armavox::synth {
namespace {

constexpr double lowestReflected = 110;

struct Echo {
    double delayFactor;
    std::array<double, channelCount> strength;
};

/// They come from alternate sides.
constexpr std::array<Echo, 3> echoes{{{1, {3.4, 1.8}}, {1.83, {1.8, 3.6}}, {2.9, {3.0, 2.2}}}};

/// How much the echoes swell the tail. Woods are deep, so each is smeared, and the later the more.
double echoSwell(double time, double delay, int side) {
    double swell = 1;
    for (const Echo& echo : echoes) {
        const double since = time - delay * echo.delayFactor;
        if (delay > 0 && since > 0)
            swell += echo.strength[side] * rise(since, 0.004) * decayed(since, 0.12 * echo.delayFactor);
    }
    return swell;
}

/// Reflections arrive singly at first and crowd together into noise.
Samples response(const Reverb& reverb, int side, Random& random) {
    Band band(lowestReflected, reverb.high);
    Wander terrain(14, random);
    const double buildUp = reverb.tail / 25;
    return generate(audibleFor(reverb.tail), [&](double time) {
        const double density = std::min(1.0, 0.02 + std::pow(time / buildUp, 2));
        const double reflection = random.happens(density * sampleRate) ? random.noise() / std::sqrt(density) : 0;
        band.tuneTop(reverb.high * std::pow(reverb.to / reverb.high, std::sqrt(time / reverb.tail)));
        return band(reflection * rise(time, buildUp / 2)) * decayed(time, reverb.tail) *
               echoSwell(time, reverb.echo, side) * (1 + 0.3 * terrain.next());
    });
}

} // namespace

void Reverb::applyTo(Signal& signal, Random& random) const {
    const Signal reflections = convolve(signal.mono(), {{response(*this, 0, random), response(*this, 1, random)}});
    if (const double energy = reflections.energy(); energy > 0)
        signal.add(reflections, wet * std::sqrt(signal.energy() / energy));
}

} // namespace armavox::synth
