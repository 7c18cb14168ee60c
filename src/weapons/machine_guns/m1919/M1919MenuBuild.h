#pragma once

#include "weapons/common/stage/StageDescription.h"

namespace armavox {

StageDescription M1919MenuBuild();

} // namespace armavox
