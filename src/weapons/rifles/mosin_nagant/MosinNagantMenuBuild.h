#pragma once

#include "weapons/common/stage/StageDescription.h"

namespace armavox {

StageDescription MosinNagantMenuBuild();

} // namespace armavox
