#include "platform/sound/SoundStream.h"

#include "platform/sound/FlacFile.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace armavox {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Every sample tells where it lies in the file, so that a frame out of place, lost or read twice shows.
std::vector<float> numbered(SampleFrames frames) {
    std::vector<float> samples;
    for (SampleFrames frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < channelCount; ++channel)
            samples.push_back(static_cast<float>((frame * channelCount + channel) % 30011 - 15000) / 32767);
    return samples;
}

// Taken in pieces of odd sizes as a mixer takes them, the stream gives the file's frames in order, and once the file
// ends, the file again from its first frame.
TEST(SoundStream, GivesTheFilesFramesInOrderAndFromItsStartAgainOnceItEnds) {
    const ScratchFolder folder;
    const auto file = folder.path() / "theme.flac";
    writeFlac(file, numbered(inSampleFrames(std::chrono::milliseconds(2500))));
    const Recording whole = readFlac(file);

    SoundStream stream(file);
    EXPECT_EQ(stream.length(), whole.length());
    std::vector<std::int16_t> heard;
    std::vector<std::int16_t> piece(2 * 1237);
    while (std::ssize(heard) < 3 * std::ssize(whole.samples)) {
        stream.awaitReadAhead();
        const SampleFrames got = stream.take(piece);
        ASSERT_GT(got, 0);
        heard.insert(heard.end(), piece.begin(), piece.begin() + got * channelCount);
    }
    for (std::size_t sample = 0; sample < heard.size(); ++sample)
        ASSERT_EQ(heard[sample], whole.samples[sample % whole.samples.size()]) << "sample " << sample;
}

TEST(SoundStream, AFileThatIsNotFlacIsNamed) {
    const ScratchFolder folder;
    folder.write("theme.flac", "not a sound");
    EXPECT_THAT([&] { SoundStream stream(folder.path() / "theme.flac"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("theme.flac")));
}

} // namespace
} // namespace armavox
