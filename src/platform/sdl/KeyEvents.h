#pragma once

#include "platform/input/Input.h"
#include "platform/time/Time.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace armavox {

class SdlDevice;

/// Turns the keyboard into the device's hardware keys, its jerk, and typing.
class KeyEvents {
public:
    KeyEvents(SdlDevice& device, Input& input) : device_(device), input_(input) {}

    void handle(const SDL_Event& event, Instant now);

private:
    void press(const SDL_KeyboardEvent& event, Instant now);
    void release(const SDL_KeyboardEvent& event);

    SdlDevice& device_;
    Input& input_;
};

} // namespace armavox
