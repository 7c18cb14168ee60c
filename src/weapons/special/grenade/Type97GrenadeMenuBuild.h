#pragma once

#include "weapons/common/stage/StageDescription.h"

namespace armavox {

StageDescription Type97GrenadeMenuBuild();

} // namespace armavox
