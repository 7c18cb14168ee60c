#pragma once

#include "weapons/rifles/BoltActionMechanism.h"

namespace armavox {

/// The Karabiner 98k: a Mauser action with a turned-down handle, and a wing safety on the bolt's shroud.
class kar98_All final : public BoltActionMechanism {
public:
    explicit kar98_All(WeaponHost& host);
};

} // namespace armavox
