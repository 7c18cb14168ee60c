#pragma once

namespace armavox {

struct StageDescription;

StageDescription Kar98kMenuBuild();

} // namespace armavox
