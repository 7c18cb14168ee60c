#include "shell/services/TorchService.h"

#include "shell/services/Guarded.h"

namespace armavox {

TorchService::TorchService(Runtime& runtime) : device_(runtime.device), scope_(runtime.scheduler) {
    initializeCamera();
    runtime.deactivated.listen(scope_, [this] { releaseCamera(); });
    runtime.activated.listen(scope_, [this] {
        if (cameraAccessNeeded_)
            claimCamera();
    });
}

void TorchService::initializeCamera() {
    guarded(device_, "camera did not initialize", [this] {
        device_.torch().initialise();
        cameraFlashIsSupported_ = device_.torch().exists();
        device_.debug("It seems to be working");
    });
}

void TorchService::fl_makeFlashCall() {
    claimCamera();
    cameraAccessNeeded_ = true;
}

void TorchService::fl_killFlashCall() {
    releaseCamera();
    cameraAccessNeeded_ = false;
}

void TorchService::turnOnFlash() {
    if (!cameraAccessNeeded_)
        return;
    guarded(device_, "ERROR: ", [this] {
        device_.torch().turnOn();
        device_.debug("trying to make flash");
    });
}

void TorchService::turnOffFlash() {
    if (!cameraAccessNeeded_)
        return;
    guarded(device_, "ERROR: ", [this] {
        device_.torch().turnOff();
        device_.debug("trying to kill flash");
    });
}

void TorchService::claimCamera() {
    guarded(device_, "ERROR: ", [this] { device_.torch().initialise(); });
}

void TorchService::releaseCamera() {
    guarded(device_, "ERROR: ", [this] { device_.torch().release(); });
}

} // namespace armavox
