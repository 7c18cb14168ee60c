#include "platform/sound/SoundStream.h"

#include <FLAC/stream_decoder.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace armavox {
namespace {

constexpr int sampleBits = 16;
/// How far ahead of the mixer the reader keeps: far more than a busy machine leaves it waiting.
constexpr SampleFrames readAheadFrames = inSampleFrames(std::chrono::seconds(2));
/// How often the reader looks for room to fill.
constexpr auto readEvery = std::chrono::milliseconds(100);

} // namespace

struct SoundStream::Reader {
    std::unique_ptr<FLAC__StreamDecoder, void (*)(FLAC__StreamDecoder*)> decoder{FLAC__stream_decoder_new(),
                                                                                 FLAC__stream_decoder_delete};
    SoundStream* stream = nullptr;
    FLAC__StreamMetadata_StreamInfo info{};
    bool fits = true;
    std::size_t largestFrame = 0; ///< in samples

    static FLAC__StreamDecoderWriteStatus writeFrame(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                                     const FLAC__int32* const channels[], void* state) {
        auto& reader = *static_cast<Reader*>(state);
        SoundStream& stream = *reader.stream;
        if (frame->header.channels != channelCount || frame->header.blocksize * channelCount > reader.largestFrame) {
            reader.fits = false;
            return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
        }
        const std::uint64_t written = stream.written_.load(std::memory_order_relaxed);
        for (unsigned i = 0; i < frame->header.blocksize; ++i)
            for (int channel = 0; channel < channelCount; ++channel)
                stream.buffer_[(written + i * channelCount + channel) % stream.buffer_.size()] =
                    static_cast<std::int16_t>(channels[channel][i]);
        stream.written_.store(written + frame->header.blocksize * channelCount, std::memory_order_release);
        return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
    }

    static void readInfo(const FLAC__StreamDecoder*, const FLAC__StreamMetadata* metadata, void* state) {
        if (metadata->type == FLAC__METADATA_TYPE_STREAMINFO)
            static_cast<Reader*>(state)->info = metadata->data.stream_info;
    }

    static void noteError(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void* state) {
        static_cast<Reader*>(state)->fits = false;
    }
};

SoundStream::SoundStream(const std::filesystem::path& file) : reader_(std::make_unique<Reader>()) {
    reader_->stream = this;
    FLAC__StreamDecoder* decoder = reader_->decoder.get();
    const bool opened =
        decoder &&
        FLAC__stream_decoder_init_file(decoder, file.c_str(), Reader::writeFrame, Reader::readInfo, Reader::noteError,
                                       reader_.get()) == FLAC__STREAM_DECODER_INIT_STATUS_OK &&
        FLAC__stream_decoder_process_until_end_of_metadata(decoder) && reader_->fits &&
        reader_->info.sample_rate == sampleRate && reader_->info.channels == channelCount &&
        reader_->info.bits_per_sample == sampleBits && reader_->info.total_samples > 0;
    if (!opened)
        throw std::runtime_error(file.string() + " is not a whole 48 kHz 16-bit stereo FLAC file");
    length_ = static_cast<SampleFrames>(reader_->info.total_samples);
    reader_->largestFrame = static_cast<std::size_t>(reader_->info.max_blocksize) * channelCount;
    buffer_.resize(std::max<std::size_t>(readAheadFrames * channelCount, 2 * reader_->largestFrame));
    thread_ = std::jthread([this](const std::stop_token& stop) { readAhead(stop); });
}

SoundStream::~SoundStream() {
    thread_.request_stop();
    wake_.notify_all();
}

SampleFrames SoundStream::take(std::span<std::int16_t> interleaved) {
    const std::uint64_t read = read_.load(std::memory_order_relaxed);
    const std::uint64_t ready = written_.load(std::memory_order_acquire) - read;
    const std::size_t samples = std::min<std::uint64_t>(ready, interleaved.size() / channelCount * channelCount);
    for (std::size_t sample = 0; sample < samples; ++sample)
        interleaved[sample] = buffer_[(read + sample) % buffer_.size()];
    read_.store(read + samples, std::memory_order_release);
    return static_cast<SampleFrames>(samples / channelCount);
}

void SoundStream::awaitReadAhead() {
    std::unique_lock lock(lock_);
    // A pass under way may have looked for room before the frames were taken, so the one after it is awaited.
    const std::uint64_t awaited = passes_ + (reading_ ? 2 : 1);
    hurried_ = true;
    wake_.notify_all();
    wake_.wait(lock, [&] { return passes_ >= awaited; });
}

void SoundStream::fill() {
    FLAC__StreamDecoder* decoder = reader_->decoder.get();
    // Each frame that the decoder gives lands whole in the ring, so it reads one only while one has room.
    while (buffer_.size() - (written_.load() - read_.load(std::memory_order_acquire)) >= reader_->largestFrame) {
        // Once the file ends, it is read again from its first frame.
        if (FLAC__stream_decoder_get_state(decoder) == FLAC__STREAM_DECODER_END_OF_STREAM &&
            (!FLAC__stream_decoder_reset(decoder) || !FLAC__stream_decoder_process_until_end_of_metadata(decoder)))
            return;
        if (!FLAC__stream_decoder_process_single(decoder) || !reader_->fits)
            return;
    }
}

void SoundStream::readAhead(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        fill();
        std::unique_lock lock(lock_);
        ++passes_;
        reading_ = false;
        wake_.notify_all();
        wake_.wait_for(lock, stop, readEvery, [&] { return std::exchange(hurried_, false); });
        reading_ = true;
    }
}

} // namespace armavox
