#pragma once

namespace armavox {

class SettingsStore;

/// The carousel's page, counted from 1, when it was last left. A stored value that names no page reads as 1.
int readLastGunSelected(const SettingsStore& store);
void writeLastGunSelected(SettingsStore& store, int page);

} // namespace armavox
