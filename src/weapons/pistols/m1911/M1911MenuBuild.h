#pragma once

#include "weapons/common/stage/StageDescription.h"

namespace armavox {

StageDescription M1911MenuBuild();

} // namespace armavox
