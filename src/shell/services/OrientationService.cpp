#include "shell/services/OrientationService.h"

#include "widgets/StoredOrientation.h"

namespace armavox {

OrientationService::OrientationService(Runtime& runtime, const SettingsStore& store)
    : device_(runtime.device), store_(store), scope_(runtime.scheduler) {
    checkRotation();
    runtime.activated.listen(scope_, [this] { checkRotation(); });
}

void OrientationService::checkRotation() {
    const int stored = store_.readInt(orientationKey, 0);
    device_.debug("when initial load rotate180 = " + std::to_string(stored));
    device_.debug("when initial load rotate180Data = " + std::to_string(stored));
    if (stored == 0)
        device_.debug("selecting default rotation = 1");

    const auto orientation = readOrientation(store_);
    if (orientation)
        device_.setOrientation(*orientation);
    if (orientation == Orientation::rotatedRight)
        device_.debug("stage should be Rotated Right home button to the right");
    if (orientation == Orientation::rotatedLeft)
        device_.debug("stage should be Rotated Left home button to the left");
}

} // namespace armavox
