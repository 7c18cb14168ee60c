#pragma once

namespace armavox {

struct StageDescription;

StageDescription Type97GrenadeMenuBuild();

} // namespace armavox
