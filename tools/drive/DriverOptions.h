#pragma once

#include "drive/device/FakeDevice.h"
#include "platform/linux/Folders.h"

#include <cstdint>

namespace armavox {

struct PixelSize {
    int width = 0;
    int height = 0;
};

struct DriverOptions {
    std::filesystem::path dataDir = bakedDataFolder();
    std::filesystem::path storeFolder; ///< empty for a fresh temporary one
    std::uint64_t seed = 1;
    PixelSize window{.width = 1024, .height = 600};
    FakeDevice::DebugOutput debug; ///< empty to drop the lines
};

} // namespace armavox
