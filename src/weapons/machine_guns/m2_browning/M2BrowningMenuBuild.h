#pragma once

#include "weapons/common/stage/StageDescription.h"

namespace armavox {

StageDescription M2BrowningMenuBuild();

} // namespace armavox
