#pragma once

namespace armavox {

struct StageDescription;

StageDescription LugerMenuBuild();

} // namespace armavox
