#pragma once

namespace armavox {

struct StageDescription;

StageDescription M1CarbineMenuBuild();

} // namespace armavox
