#pragma once

#include "weapons/common/stage/StageDescription.h"

namespace armavox {

StageDescription Kar98kMenuBuild();

} // namespace armavox
