#include "bake_sounds/Mastering.h"

#include "bake_sounds/Inspection.h"
#include "bake_sounds/Renderer.h"
#include "bake_sounds/SoundClass.h"
#include "bake_sounds/dsp/Filter.h"
#include "bake_sounds/dsp/Reverb.h"
#include "platform/sound/Limiter.h"
#include "platform/time/Time.h"

namespace armavox::synth {
namespace {

constexpr Reverb closeSurroundings{.tail = 0.26, .wet = 0.16, .high = 11'000, .to = 3000};
/// How far the takes of a sound stray, each way, from its recipe. Their levels are spread evenly about the
/// recipe's, so that the takes together weigh what the one sound would: a burst keeps its calibre's weight.
constexpr double takeCents = 35;
constexpr double takeDecibels = 0.5;

/// The RMS of the loudest 50 ms, without the bass that a phone's speaker loses.
double loudnessOf(Samples heard, double heardFrom) {
    std::ranges::transform(heard, heard.begin(), Band(heardFrom, 20'000));
    const double loudness = loudestRmsOf(heard, samplesIn(0.05));
    if (loudness == 0)
        throw std::invalid_argument("it is silent");
    return loudness;
}

/// Played `ratio` times as fast, and so that much higher; between the samples, a cubic through their neighbours.
Signal resampled(const Signal& signal, double ratio) {
    Signal result;
    result.resize(static_cast<std::size_t>(static_cast<double>(signal.size()) / ratio));
    for (int side = 0; side < channelCount; ++side) {
        const Samples& from = signal.channels[side];
        const auto at = [&](std::ptrdiff_t i) { return i >= 0 && i < std::ssize(from) ? from[i] : 0.0f; };
        for (std::size_t i = 0; i < result.size(); ++i) {
            const double position = static_cast<double>(i) * ratio;
            const auto near = static_cast<std::ptrdiff_t>(position);
            const double t = position - static_cast<double>(near);
            const double a = at(near - 1), b = at(near), c = at(near + 1), d = at(near + 2);
            result.channels[side][i] =
                static_cast<float>(b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))));
        }
    }
    return result;
}

/// Whatever rings on past the end of a loop is heard at its start, so there is no seam.
Signal wrapped(const Signal& signal, std::size_t length) {
    Signal loop;
    loop.resize(length);
    for (int side = 0; side < channelCount; ++side)
        for (std::size_t i = 0; i < signal.size(); ++i)
            loop.channels[side][i % length] += signal.channels[side][i];
    return loop;
}

void trimSilentEnd(Signal& signal) {
    const double floor = fromDecibels(-72);
    const auto silentAt = [&](std::size_t i) {
        return std::abs(signal.channels[0][i]) < floor && std::abs(signal.channels[1][i]) < floor;
    };
    std::size_t end = signal.size();
    while (end > 0 && silentAt(end - 1))
        --end;
    signal.resize(end);
}

/// The limiter is run in on a first pass, so that it meets the start of the loop as it left the end.
Samples finishLoop(const Signal& signal) {
    Limiter limiter;
    Samples firstPass = signal.interleaved();
    Samples samples = firstPass;
    limiter.process(firstPass);
    limiter.process(samples);
    return samples;
}

Samples monoOf(std::span<const float> interleaved) {
    Samples mono(interleaved.size() / channelCount);
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = (interleaved[channelCount * i] + interleaved[channelCount * i + 1]) / channelCount;
    return mono;
}

/// Interleaved and in time: the limiter's delay is taken off again.
Samples limited(const Signal& signal, double release) {
    Samples samples = signal.interleaved();
    Limiter(armavox::seconds(release)).process(samples);
    samples.erase(samples.begin(), samples.begin() + Limiter::delay * channelCount);
    return samples;
}

/// Where the limiter shaves a crack, it takes a little of the blast behind it as well, and the more the louder the
/// shot: so what comes out is levelled again, or the heaviest cartridges would weigh the least over their class.
/// Two passes bring it within a hundredth of a decibel.
Samples finishOneShot(Signal signal, const SoundClass& soundClass, double level) {
    trimSilentEnd(signal);
    inspectStart(signal);
    inspectEnd(signal, soundClass.longest);
    signal.resize(std::min(signal.size(), samplesIn(soundClass.longest)) + Limiter::delay);

    Samples samples = limited(signal, soundClass.release);
    for (int pass = 0; pass < 2; ++pass) {
        signal.scale(fromDecibels(level) / loudnessOf(monoOf(samples), soundClass.heardFrom));
        samples = limited(signal, soundClass.release);
    }
    inspectPeak(signal);
    inspectCrack(signal, soundClass.crack);
    return samples;
}

} // namespace

int takesOf(const Recipe& sound) {
    return static_cast<int>(Arguments(sound.heading, {}).number("takes", 1, {1, 12}));
}

Samples master(const Recipe& sound, const Cookbook& cookbook, int take) {
    return blaming(sound.heading.place, [&] {
        const SoundClass& soundClass = soundClassNamed(sound.heading.word);
        Arguments arguments(sound.heading, {});
        const int takes = static_cast<int>(arguments.number("takes", 1, {1, 12}));
        const bool varied = takes > 1;
        double level = soundClass.loudness + arguments.number("level", 0, {-12, 4});
        const std::size_t loop = samplesIn(arguments.time("loop", 0));
        arguments.requireAllRead();

        Random random(take == 0 ? sound.name : sound.name + "#" + std::to_string(take));
        Signal signal = Renderer(cookbook, random, varied).render(sound);
        if (varied) {
            signal = resampled(signal, std::exp2(random.between(-takeCents, takeCents) / 1200));
            level += takeDecibels * ((2.0 * take + 1) / takes - 1);
        }
        if (soundClass.closeUp)
            closeSurroundings.applyTo(signal, random);
        if (loop > 0)
            signal = wrapped(signal, loop);
        signal.scale(fromDecibels(level) / loudnessOf(signal.mono(), soundClass.heardFrom));
        inspectPeak(signal);
        inspectOffset(signal);
        return loop > 0 ? finishLoop(signal) : finishOneShot(std::move(signal), soundClass, level);
    });
}

} // namespace armavox::synth
