#include "platform/linux/LedTorch.h"

#include "platform/linux/Sysfs.h"

namespace armavox {
namespace {

std::optional<std::filesystem::path> findLed(const std::filesystem::path& sysfsRoot) {
    for (const char* function : {":torch", ":flash"})
        for (const auto& led : sysfs::devicesIn(sysfsRoot / "class/leds"))
            if (led.string().ends_with(function) && sysfs::isWritable(led / "brightness"))
                return led;
    return std::nullopt;
}

} // namespace

LedTorch::LedTorch(const std::filesystem::path& sysfsRoot) : led_(findLed(sysfsRoot)) {}

LedTorch::~LedTorch() {
    try {
        turnOff();
    } catch (const std::exception&) {
        // An LED that no longer answers is beyond our reach.
    }
}

void LedTorch::release() {
    claimed_ = false;
    turnOff();
}

void LedTorch::turnOn() {
    if (!led_)
        throw std::runtime_error("the device has no torch");
    if (!claimed_)
        throw std::runtime_error("the camera is not claimed");
    lit_ = true;
    sysfs::write(*led_ / "brightness", static_cast<int>(sysfs::readNumber(*led_ / "max_brightness").value_or(1)));
}

void LedTorch::turnOff() {
    if (lit_)
        sysfs::write(*led_ / "brightness", 0);
    lit_ = false;
}

} // namespace armavox
