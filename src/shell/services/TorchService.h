#pragma once

#include "platform/runtime/Runtime.h"
#include "weapons/common/WeaponHost.h"

namespace armavox {

/// Lends the camera's torch to the stage that asks for it, and gives the camera up while the app is in the background.
class TorchService final : public WeaponTorch {
public:
    explicit TorchService(Runtime& runtime);

    bool cameraFlashIsSupported() const override { return cameraFlashIsSupported_; }
    bool cameraAccessNeeded() const override { return cameraAccessNeeded_; }
    void fl_makeFlashCall() override;
    void fl_killFlashCall() override;
    void turnOnFlash() override;
    void turnOffFlash() override;

private:
    void initializeCamera();
    void claimCamera();
    void releaseCamera();

    Device& device_;
    Scope scope_;
    Scope switchingOff_;                 ///< the next try at putting out a torch that would not go out
    bool cameraFlashIsSupported_ = true; ///< until the device says otherwise
    bool cameraAccessNeeded_ = false;
};

} // namespace armavox
