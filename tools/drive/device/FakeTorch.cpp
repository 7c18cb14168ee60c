#include "drive/device/FakeTorch.h"

#include <stdexcept>

namespace armavox {

void FakeTorch::initialise() {
    calls_.note("torch.initialise");
    claimed_ = true;
}

void FakeTorch::release() {
    calls_.note("torch.release");
    reset();
}

void FakeTorch::turnOn() {
    calls_.note("torch.turnOn");
    if (!fitted_)
        throw std::runtime_error("the device has no torch");
    if (!claimed_)
        throw std::runtime_error("the camera is not claimed");
    lit_ = true;
}

void FakeTorch::turnOff() {
    calls_.note("torch.turnOff");
    lit_ = false;
}

} // namespace armavox
