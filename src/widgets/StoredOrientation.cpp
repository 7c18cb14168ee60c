#include "widgets/StoredOrientation.h"

#include "platform/store/SettingsStore.h"

namespace armavox {

std::optional<Orientation> readOrientation(const SettingsStore& store) {
    const int number = store.readInt(orientationKey, 1);
    if (number < 1 || number > 4)
        return std::nullopt;
    return static_cast<Orientation>(number);
}

void writeOrientation(SettingsStore& store, Orientation orientation) {
    store.write(orientationKey, static_cast<int>(orientation));
}

} // namespace armavox
