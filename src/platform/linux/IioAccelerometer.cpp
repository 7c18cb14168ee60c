#include "platform/linux/IioAccelerometer.h"

#include "platform/linux/Sysfs.h"

#include <algorithm>
#include <numeric>

namespace armavox {
namespace {

constexpr double standardGravity = 9.80665;

/// A driver gives a property either for each axis or once for all three.
std::optional<double> property(const std::filesystem::path& device, const std::string& axis, const std::string& name) {
    const auto own = sysfs::readNumber(device / (axis + "_" + name));
    return own ? own : sysfs::readNumber(device / ("in_accel_" + name));
}

} // namespace

std::optional<IioAccelerometer> IioAccelerometer::find(const std::filesystem::path& sysfsRoot) {
    for (const auto& device : sysfs::devicesIn(sysfsRoot / "bus/iio/devices"))
        if (auto accelerometer = open(device))
            return accelerometer;
    return std::nullopt;
}

std::optional<IioAccelerometer> IioAccelerometer::open(const std::filesystem::path& device) {
    IioAccelerometer opened;
    auto axis = opened.axes_.begin();
    for (const std::string name : {"in_accel_x", "in_accel_y", "in_accel_z"}) {
        const auto raw = device / (name + "_raw");
        const auto scale = property(device, name, "scale");
        if (!scale || !exists(raw))
            return std::nullopt;
        *axis++ = {.raw = raw, .offset = property(device, name, "offset").value_or(0), .scale = *scale};
    }
    for (const char* name : {"mount_matrix", "in_mount_matrix", "in_accel_mount_matrix"})
        if (const auto matrix = sysfs::readNumbers(device / name); matrix.size() == opened.mountMatrix_.size())
            std::ranges::copy(matrix, opened.mountMatrix_.begin());
    return opened;
}

std::optional<Acceleration> IioAccelerometer::read() const {
    std::vector<double> onChip;
    for (const Axis& axis : axes_) {
        const auto raw = sysfs::readNumber(axis.raw);
        if (!raw)
            return std::nullopt;
        onChip.push_back((*raw + axis.offset) * axis.scale / standardGravity);
    }
    const auto along = [&](int row) {
        return std::inner_product(onChip.begin(), onChip.end(), mountMatrix_.begin() + 3 * row, 0.0);
    };
    return Acceleration{along(0), along(1), along(2)};
}

} // namespace armavox
