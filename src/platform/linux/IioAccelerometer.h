#pragma once

#include "platform/device/Acceleration.h"

#include <array>
#include <filesystem>
#include <optional>

namespace armavox {

/// An accelerometer of the kernel's industrial I/O class.
class IioAccelerometer {
public:
    /// The first that has three axes and a scale.
    static std::optional<IioAccelerometer> find(const std::filesystem::path& sysfsRoot);

    /// Along the device's axes, however the chip is mounted. It waits for the chip, which may take many milliseconds.
    std::optional<Acceleration> read() const;

private:
    struct Axis {
        std::filesystem::path raw;
        double offset = 0;
        double scale = 0; ///< to metres a second squared
    };

    static std::optional<IioAccelerometer> open(const std::filesystem::path& device);

    std::array<Axis, 3> axes_;
    std::array<double, 9> mountMatrix_{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

} // namespace armavox
