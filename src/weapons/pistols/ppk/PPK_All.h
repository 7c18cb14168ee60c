#pragma once

#include "weapons/pistols/DoubleActionPistol.h"

namespace armavox {

/// The Walther PPK. Its barrel is fixed, and with no slide stop only racking frees a slide that is held open.
class PPK_All final : public DoubleActionPistol {
public:
    explicit PPK_All(WeaponHost& host);
};

} // namespace armavox
