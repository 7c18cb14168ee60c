#include "bake_sounds/Inspection.h"

#include "platform/sound/Limiter.h"

#include <numeric>
#include <stdexcept>
#include <string>

namespace armavox::synth {

void inspectPeak(const Signal& signal) {
    if (!std::isfinite(signal.energy()))
        throw std::invalid_argument("it holds samples that are not numbers");
    if (signal.peak() > fromDecibels(4))
        throw std::invalid_argument("it clips by " + std::to_string(std::lround(20 * std::log10(signal.peak()))) +
                                    " dB: saturate it or lower its level");
}

void inspectCrack(const Signal& signal, double crack) {
    if (crack == 0)
        return;
    for (const Samples& channel : signal.channels)
        if (channel.size() > samplesIn(crack) &&
            peakOf(std::span(channel).subspan(samplesIn(crack))) > Limiter::ceiling)
            throw std::invalid_argument("its blast reaches the ceiling behind its crack, which would no longer stand "
                                        "out: lower its action or its level");
}

void inspectOffset(const Signal& signal) {
    for (const Samples& channel : signal.channels)
        if (std::abs(std::accumulate(channel.begin(), channel.end(), 0.0)) > 0.002 * channel.size())
            throw std::invalid_argument("it has an offset: filter out its lowest frequencies");
}

void inspectStart(const Signal& signal) {
    Signal start = signal;
    start.resize(samplesIn(0.01));
    if (start.peak() < signal.peak() * fromDecibels(-40))
        throw std::invalid_argument("it starts late: nothing is heard in its first 10 ms");
}

void inspectEnd(const Signal& signal, double longest) {
    const std::size_t cut = samplesIn(longest);
    for (const Samples& channel : signal.channels)
        if (channel.size() > cut && peakOf(std::span(channel).subspan(cut)) > fromDecibels(-60))
            throw std::invalid_argument("it is cut off: its class ends after " +
                                        std::to_string(std::lround(longest * 1000)) + " ms");
}

} // namespace armavox::synth
