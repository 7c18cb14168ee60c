#include "drive/capture/Recorder.h"

#include "platform/sound/WavFile.h"

#include <utility>

namespace armavox {

void Recorder::start(std::filesystem::path file) {
    finish();
    writeWav(file, {}); // so that a file that cannot be written fails the line that names it
    file_ = std::move(file);
}

void Recorder::hear(std::span<const float> interleaved) {
    if (!file_.empty())
        samples_.insert(samples_.end(), interleaved.begin(), interleaved.end());
}

void Recorder::finish() {
    if (!file_.empty())
        writeWav(std::exchange(file_, {}), std::exchange(samples_, {}));
}

} // namespace armavox
