#pragma once

namespace armavox {

struct StageDescription;

StageDescription PPKMenuBuild();

} // namespace armavox
