#pragma once

#include "weapons/rifles/BoltActionMechanism.h"

namespace armavox {

/// The Mosin-Nagant 1891: a straight handle that runs through a split bridge, and a cocking knob that is its safety.
class mosinNagant_All final : public BoltActionMechanism {
public:
    explicit mosinNagant_All(WeaponHost& host);
};

} // namespace armavox
