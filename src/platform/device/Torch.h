#pragma once

namespace armavox {

/// The camera's light. A call that fails throws a `std::exception`.
class Torch {
public:
    virtual ~Torch() = default;

    /// Claims the camera.
    virtual void initialise() = 0;
    /// Puts the light out and frees the camera for other apps.
    virtual void release() = 0;
    virtual bool exists() const = 0;
    virtual void turnOn() = 0;
    virtual void turnOff() = 0;
};

} // namespace armavox
