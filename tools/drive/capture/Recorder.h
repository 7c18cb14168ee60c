#pragma once

#include <filesystem>
#include <span>
#include <vector>

namespace armavox {

/// Keeps the mix, while it is asked to, for a WAV file.
class Recorder {
public:
    /// Finishes the recording before it, if there is one.
    void start(std::filesystem::path file);
    void hear(std::span<const float> interleaved);
    /// Writes the file. It does nothing if nothing is being recorded.
    void finish();

private:
    std::filesystem::path file_;
    std::vector<float> samples_;
};

} // namespace armavox
