#include "platform/linux/IioAccelerometer.h"

#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace armavox {
namespace {

using namespace testing;

TEST(IioAccelerometer, ReadsInGravitiesAlongTheDevicesAxes) {
    const ScratchFolder sysfs;
    sysfs.write("bus/iio/devices/iio:device0/in_illuminance_raw", "7\n");
    EXPECT_FALSE(IioAccelerometer::find(sysfs.path()));

    const std::string chip = "bus/iio/devices/iio:device1/";
    const std::pair<const char*, const char*> attributes[] = {
        {"in_accel_x_raw", "100\n"},
        {"in_accel_y_raw", "-50\n"},
        {"in_accel_z_raw", "15\n"},
        {"in_accel_scale", "0.0980665\n"},
        {"in_accel_z_scale", "0.980665\n"},
        {"in_accel_z_offset", "5\n"},
        {"in_accel_mount_matrix", "0, 1, 0; -1, 0, 0; 0, 0, 1\n"},
    };
    for (const auto& [name, value] : attributes)
        sysfs.write(chip + name, value);

    const IioAccelerometer accelerometer = IioAccelerometer::find(sysfs.path()).value();
    EXPECT_THAT(accelerometer.read(), Optional(FieldsAre(DoubleEq(-0.5), DoubleEq(-1), DoubleEq(2))));

    sysfs.write(chip + "in_accel_y_raw", "");
    EXPECT_FALSE(accelerometer.read());
}

} // namespace
} // namespace armavox
