#pragma once

#include "weapons/common/stage/StageDescription.h"

namespace armavox {

StageDescription P38MenuBuild();

} // namespace armavox
