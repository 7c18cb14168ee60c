#pragma once

#include "weapons/common/stage/StageDescription.h"

namespace armavox {

StageDescription M2FlamethrowerMenuBuild();

} // namespace armavox
