#pragma once

#include "weapons/common/stage/StageDescription.h"

namespace armavox {

StageDescription MP40MenuBuild();

} // namespace armavox
