#pragma once

namespace armavox {

struct StageDescription;

StageDescription MG42MenuBuild();

} // namespace armavox
