#pragma once

#include "platform/store/SettingsStore.h"

namespace armavox {

/// How a switch is stored. It is never 0, which would read as absent.
enum class OptionCode { on = 1, off = 2 };

/// Anything but the two codes gives the fallback.
inline bool readOption(const SettingsStore& store, std::string_view key, bool fallback) {
    const auto code = static_cast<OptionCode>(store.readInt(key, 0));
    return code == OptionCode::on || (code != OptionCode::off && fallback);
}

inline void writeOption(SettingsStore& store, std::string_view key, bool on) {
    store.write(key, static_cast<int>(on ? OptionCode::on : OptionCode::off));
}

} // namespace armavox
