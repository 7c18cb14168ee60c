#pragma once

#include "platform/device/Device.h"
#include "platform/device/Jerk.h"
#include "platform/linux/LedTorch.h"
#include "platform/linux/SensorThread.h"

namespace armavox {

/// The real machine. Its window must be open before it is made.
class SdlDevice final : public Device {
public:
    explicit SdlDevice(std::filesystem::path storeFolder, const std::filesystem::path& sysfsRoot = "/sys");

    Torch& torch() override { return torch_; }
    /// No ad network has a client for Linux.
    AdClient* ads() override { return nullptr; }
    /// Always, since the space bar stands in for one.
    bool hasAccelerometer() const override { return true; }
    Acceleration acceleration(Instant now) override;
    void setOrientation(Orientation orientation) override { orientation_ = orientation; }
    void keepAwake() override;
    void openLink(std::string_view link) override;
    void showKeyboard(bool shown) override;
    void quit() override { quitting_ = true; }
    void debug(std::string_view line) override;
    std::filesystem::path storeFolder() const override { return storeFolder_; }

    void jerk(Instant now) { jerk_.start(now); }
    Orientation orientation() const { return orientation_; }
    bool isKeyboardShown() const;
    bool isQuitting() const { return quitting_; }

private:
    std::filesystem::path storeFolder_;
    LedTorch torch_;
    std::optional<SensorThread> sensor_;
    Jerk jerk_;
    Orientation orientation_ = Orientation::rotatedRight;
    bool quitting_ = false;
};

} // namespace armavox
