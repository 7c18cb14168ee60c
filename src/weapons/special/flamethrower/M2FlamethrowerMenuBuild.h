#pragma once

namespace armavox {

struct StageDescription;

StageDescription M2FlamethrowerMenuBuild();

} // namespace armavox
