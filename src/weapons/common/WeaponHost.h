#pragma once

#include "platform/runtime/Runtime.h"
#include "platform/store/SettingsStore.h"

namespace armavox {

/// The camera torch, as stages and guns see it. No call fails.
class WeaponTorch {
public:
    virtual ~WeaponTorch() = default;

    virtual bool cameraFlashIsSupported() const = 0;
    /// Whether the present stage has claimed the camera.
    virtual bool cameraAccessNeeded() const = 0;
    /// Claims the camera for the stage.
    virtual void fl_makeFlashCall() = 0;
    /// Gives it up again.
    virtual void fl_killFlashCall() = 0;

    /// These do nothing unless the camera is claimed.
    virtual void turnOnFlash() = 0;
    virtual void turnOffFlash() = 0;
};

/// All that a weapon knows of the app around it.
class WeaponHost {
public:
    virtual ~WeaponHost() = default;

    virtual Runtime& runtime() = 0;
    virtual SettingsStore& store() = 0;
    virtual WeaponTorch& torch() = 0;

    virtual void bannerVisibilityOn() = 0;
    virtual void bannerVisibilityOff() = 0;
    /// Where the status lights stand until the user moves them: clear of the banner, if the edition has one.
    virtual double defaultYForWarningSymbol() const = 0;

    /// Enters the screen that follows a stage. The stage lives on until its running handler has returned.
    virtual void leaveStage() = 0;
};

} // namespace armavox
