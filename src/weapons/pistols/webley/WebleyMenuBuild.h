#pragma once

namespace armavox {

struct StageDescription;

StageDescription WebleyMenuBuild();

} // namespace armavox
