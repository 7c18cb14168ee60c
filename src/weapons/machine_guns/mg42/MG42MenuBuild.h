#pragma once

#include "weapons/common/stage/StageDescription.h"

namespace armavox {

StageDescription MG42MenuBuild();

} // namespace armavox
