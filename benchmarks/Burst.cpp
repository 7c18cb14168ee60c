#include "Burst.h"

#include "drive/Driver.h"
#include "platform/linux/Folders.h"
#include "platform/sound/WavFile.h"

#include <iostream>
#include <numeric>

namespace armavox {
namespace {

using Samples = std::vector<double>;

constexpr SampleFrames crackLength = inSampleFrames(5ms);
constexpr SampleFrames shortestGap = inSampleFrames(10ms);

/// The steps from sample to sample, in which a crack stands out from the rumble of the shots before it.
Samples edgesOf(const Recording& recording) {
    Samples edges;
    for (SampleFrames i = 0; i < recording.length(); ++i)
        edges.push_back(recording.samples[i * channelCount]);
    std::adjacent_difference(edges.begin(), edges.end(), edges.begin());
    return edges;
}

/// How well the crack fits at each sample of the mix.
Samples likeness(const Samples& mix, const Samples& shot) {
    Samples fit;
    for (auto at = mix.begin(); mix.end() - at >= crackLength; ++at)
        fit.push_back(std::inner_product(at, at + crackLength, shot.begin(), 0.0));
    return fit;
}

/// The best fits, in order of time. The stated period plays no part in finding them.
std::vector<Milliseconds> starts(Samples fit, int count) {
    std::vector<Milliseconds> times;
    for (int shot = 0; shot < count; ++shot) {
        const SampleFrames at = std::ranges::max_element(fit) - fit.begin();
        times.emplace_back(1000.0 * static_cast<double>(at) / sampleRate);
        std::fill(fit.begin() + std::max<SampleFrames>(at - shortestGap, 0),
                  fit.begin() + std::min<SampleFrames>(at + shortestGap, std::ssize(fit)), 0.0);
    }
    std::ranges::sort(times);
    return times;
}

BurstSound timingOf(const std::vector<Milliseconds>& starts, Milliseconds stated) {
    const int shots = static_cast<int>(starts.size());
    if (shots < 2)
        throw std::runtime_error("no burst was fired");
    BurstSound sound{.shots = shots, .meanPeriod = (starts.back() - starts.front()) / (shots - 1), .worstError{}};
    for (std::size_t i = 1; i < starts.size(); ++i)
        sound.worstError = std::max(sound.worstError, std::chrono::abs(starts[i] - starts[i - 1] - stated));
    return sound;
}

void addLevels(BurstSound& sound, const Recording& mix) {
    int peak = 0;
    for (const int sample : mix.samples) {
        peak = std::max(peak, std::abs(sample));
        sound.clippedSamples += std::abs(sample) >= Recording::fullScale ? 1 : 0;
    }
    sound.peak = 20 * std::log10(peak / Recording::fullScale);
}

} // namespace

BurstSound measureBurst(const Scene& scene) {
    const auto& [fireSound, period] = scene.burst.value();
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "burst.wav";

    Driver driver({}, std::cerr);
    driver.run(scene.setUp);
    const SoundLibrary& sounds = driver.simulation.runtime().sounds;
    const int shotsBefore = sounds.plays(fireSound);
    driver.simulation.recorder().start(file);
    driver.run(scene.action);

    const Recording mix = readWav(file);
    const Recording shot = readWav(bakedDataFolder() / "sounds" / (fireSound + ".wav"));
    const int shots = sounds.plays(fireSound) - shotsBefore;
    BurstSound sound = timingOf(starts(likeness(edgesOf(mix), edgesOf(shot)), shots), period);
    addLevels(sound, mix);
    return sound;
}

} // namespace armavox
