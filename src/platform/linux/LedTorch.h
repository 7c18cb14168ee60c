#pragma once

#include "platform/device/Torch.h"

#include <filesystem>
#include <optional>

namespace armavox {

/// The LED named `*:torch`, or else `*:flash`. Without one that this user may switch, there is no torch.
class LedTorch final : public Torch {
public:
    explicit LedTorch(const std::filesystem::path& sysfsRoot);
    LedTorch(const LedTorch&) = delete;
    LedTorch& operator=(const LedTorch&) = delete;
    ~LedTorch() override;

    void initialise() override { claimed_ = true; }
    void release() override;
    bool exists() const override { return led_.has_value(); }
    void turnOn() override;
    /// A light that another app lit is left alone.
    void turnOff() override;

private:
    std::optional<std::filesystem::path> led_;
    bool claimed_ = false;
    bool lit_ = false;
};

} // namespace armavox
