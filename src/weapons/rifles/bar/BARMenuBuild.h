#pragma once

#include "weapons/common/stage/StageDescription.h"

namespace armavox {

StageDescription BARMenuBuild();

} // namespace armavox
