#pragma once

#include "platform/device/Acceleration.h"
#include "platform/device/AdClient.h"
#include "platform/device/Torch.h"
#include "platform/display/Orientation.h"
#include "platform/time/Time.h"

#include <filesystem>
#include <string_view>

namespace armavox {

/// All that the app asks of the machine it runs on, besides pictures and sound.
class Device {
public:
    virtual ~Device() = default;

    virtual Torch& torch() = 0;
    /// Null on a device without an ad client.
    virtual AdClient* ads() = 0;

    virtual bool hasAccelerometer() const = 0;
    /// The latest reading. It never waits for the sensor, so a sampler is just a timer that calls this.
    virtual Acceleration acceleration(Instant now) = 0;

    /// Turns picture and input. Turning the device itself never does.
    virtual void setOrientation(Orientation orientation) = 0;
    /// No idle sleep for the rest of the run.
    virtual void keepAwake() = 0;
    /// Hands the link to the system's browser or store app. An empty link opens nothing.
    virtual void openLink(std::string_view link) = 0;
    virtual void showKeyboard(bool shown) = 0;
    /// Ends the run after the present frame.
    virtual void quit() = 0;

    virtual void debug(std::string_view line) = 0;
    /// Where the settings live. It need not exist yet.
    virtual std::filesystem::path storeFolder() const = 0;
};

} // namespace armavox
