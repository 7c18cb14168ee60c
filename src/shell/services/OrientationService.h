#pragma once

#include "platform/runtime/Runtime.h"
#include "platform/store/SettingsStore.h"

namespace armavox {

/// Keeps the screen in the orientation that the user stored, from start-up on and after every return to the app.
class OrientationService {
public:
    OrientationService(Runtime& runtime, const SettingsStore& store);

    void checkRotation();

private:
    Device& device_;
    const SettingsStore& store_;
    Scope scope_;
};

} // namespace armavox
