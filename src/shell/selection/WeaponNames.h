#pragma once

#include <string>
#include <vector>

namespace armavox {

class SettingsStore;

/// The display names of one visit, by carousel page. An empty name lasts for the visit, and then reads as the default.
class WeaponNames {
public:
    explicit WeaponNames(SettingsStore& store);

    const std::string& of(int page) const { return gunNameArray_.at(page - 1); }
    void rename(int page, std::string name) { gunNameArray_.at(page - 1) = std::move(name); }
    /// Stores all twenty, and flushes.
    void saveGunNameData();

private:
    SettingsStore& store_;
    std::vector<std::string> gunNameArray_;
};

} // namespace armavox
