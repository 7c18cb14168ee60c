#pragma once

#include "weapons/common/stage/StageDescription.h"

namespace armavox {

StageDescription Stg44MenuBuild();

} // namespace armavox
