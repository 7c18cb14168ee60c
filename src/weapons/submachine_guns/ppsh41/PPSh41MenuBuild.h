#pragma once

#include "weapons/common/stage/StageDescription.h"

namespace armavox {

StageDescription PPSh41MenuBuild();

} // namespace armavox
