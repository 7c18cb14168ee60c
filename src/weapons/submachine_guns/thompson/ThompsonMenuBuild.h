#pragma once

#include "weapons/common/stage/StageDescription.h"

namespace armavox {

StageDescription ThompsonMenuBuild();

} // namespace armavox
