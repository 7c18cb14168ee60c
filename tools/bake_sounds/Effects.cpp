#include "bake_sounds/Effects.h"

#include "bake_sounds/dsp/Filter.h"
#include "bake_sounds/dsp/Reverb.h"

namespace armavox::synth {
namespace {

/// Runs each channel through its own copy of `process`, leaving a filter time to ring out.
template <typename Process>
void eachChannel(Signal& signal, const Process& process) {
    signal.resize(signal.size() + samplesIn(0.05));
    Process processLeft = process, processRight = process;
    auto& [left, right] = signal.channels;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        left[i] = static_cast<float>(processLeft(left[i]));
        right[i] = static_cast<float>(processRight(right[i]));
    }
}

void filter(Signal& signal, Arguments& arguments, Random&) {
    eachChannel(signal, Band(arguments.hertz("low", 20), arguments.hertz("high", 20'000)));
}

void boost(Signal& signal, Arguments& arguments, Random&) {
    Filter peak(arguments.hertz("pitch", 1000), arguments.number("q", 1, {0.1, 30}));
    const double extra = arguments.gain("gain", 6) - 1;
    eachChannel(signal, [=](float sample) mutable { return sample + extra * peak(sample).band; });
}

/// An overdriven microphone: the peaks are rounded off, and so the body of the sound comes forward.
void saturate(Signal& signal, Arguments& arguments, Random&) {
    const double drive = arguments.gain("drive", 9);
    Band audible(25, 17'000);
    signal.normalise();
    eachChannel(signal, [=](float sample) mutable { return audible(std::tanh(drive * sample)); });
}

/// A gentle compressor: above `threshold` (dB under the peak) the sound rises only one `ratio`th as fast, so that a
/// blast's body comes up towards its first burst. It looks `attack` ahead and closes over that time, so that even the
/// first wave of a blast is held, and opens again over `release`, quickly enough to follow a dying blast rather than
/// duck it; both channels are held alike, so the sound keeps its place. What it takes from the peak it gives back, so
/// that what is layered over it afterwards stands as far above it.
void compress(Signal& signal, Arguments& arguments, Random&) {
    const double threshold = arguments.gain("threshold", -12);
    const double slope = 1 - 1 / arguments.number("ratio", 2, {1, 10});
    const std::size_t ahead = std::max<std::size_t>(samplesIn(arguments.time("attack", 1)), 1);
    const double closing = std::exp(-1.0 / static_cast<double>(ahead));
    const double opening = std::exp(-1 / (arguments.time("release", 30) * sampleRate));
    signal.normalise();
    auto& [left, right] = signal.channels;
    std::vector<float> gains(signal.size());
    double level = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double peak = std::max(std::abs(left[i]), std::abs(right[i]));
        const double follow = peak > level ? closing : opening;
        level = follow * level + (1 - follow) * peak;
        gains[i] = static_cast<float>(level > threshold ? std::pow(threshold / level, slope) : 1);
    }
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The least gain of the stretch ahead, so that it has closed by the time a peak arrives.
        const float gain = *std::min_element(gains.begin() + i, gains.begin() + std::min(i + ahead, gains.size()));
        left[i] *= gain;
        right[i] *= gain;
    }
    signal.normalise();
}

void reverb(Signal& signal, Arguments& arguments, Random& random) {
    Reverb{.tail = arguments.number("tail", 1000, {20, 10'000}) / 1000,
           .wet = arguments.gain("wet", -10),
           .high = arguments.hertz("high", 7000),
           .to = arguments.hertz("to", 700),
           .echo = arguments.time("echo", 0)}
        .applyTo(signal, random);
}

} // namespace

void applyEffect(const std::string& name, Signal& signal, Arguments& arguments, Random& random) {
    static const std::map<std::string, void (*)(Signal&, Arguments&, Random&)> effects{
        {"filter", filter}, {"boost", boost}, {"saturate", saturate}, {"compress", compress}, {"reverb", reverb}};
    if (!effects.contains(name))
        throw std::invalid_argument("there is no effect \"" + name + "\"");
    effects.at(name)(signal, arguments, random);
}

} // namespace armavox::synth
