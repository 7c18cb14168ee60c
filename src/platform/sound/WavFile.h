#pragma once

#include "platform/sound/Recording.h"

#include <filesystem>
#include <span>

namespace armavox {

/// Reads what `writeWav` wrote; any other file is an exception that names it.
Recording readWav(const std::filesystem::path& file);

/// Writes interleaved stereo samples in [-1, 1] as 16-bit PCM.
void writeWav(const std::filesystem::path& file, std::span<const float> interleaved);

} // namespace armavox
