#include "platform/sound/WavFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace armavox {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read and written as they lie in memory");

constexpr int bytesPerFrame = channelCount * sizeof(std::int16_t);

struct WavHeader {
    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t riffBytes = 0;
    char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t pcmEncoding = 1;
    std::uint16_t channels = channelCount;
    std::uint32_t framesPerSecond = sampleRate;
    std::uint32_t bytesPerSecond = sampleRate * bytesPerFrame;
    std::uint16_t frameBytes = bytesPerFrame;
    std::uint16_t sampleBits = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;

    bool operator==(const WavHeader&) const = default;
};
static_assert(sizeof(WavHeader) == 44);

WavHeader headerFor(std::uint32_t dataBytes) {
    constexpr std::uint32_t headerBytesAfterRiffSize = 36;
    return {.riffBytes = headerBytesAfterRiffSize + dataBytes, .dataBytes = dataBytes};
}

std::int16_t quantise(float sample) {
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * Recording::fullScale));
}

} // namespace

Recording readWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    WavHeader header;
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    if (!in || header != headerFor(std::filesystem::file_size(file) - sizeof header) || header.dataBytes == 0 ||
        header.dataBytes % bytesPerFrame != 0)
        throw std::runtime_error(file.string() + " is not a whole 48 kHz 16-bit stereo WAV file");

    Recording recording{std::vector<std::int16_t>(header.dataBytes / sizeof(std::int16_t))};
    if (!in.read(reinterpret_cast<char*>(recording.samples.data()), header.dataBytes))
        throw std::runtime_error("cannot read " + file.string());
    return recording;
}

void writeWav(const std::filesystem::path& file, std::span<const float> interleaved) {
    std::vector<std::int16_t> samples(interleaved.size());
    std::ranges::transform(interleaved, samples.begin(), quantise);
    const WavHeader header = headerFor(std::span(samples).size_bytes());

    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(samples.data()), header.dataBytes);
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace armavox
