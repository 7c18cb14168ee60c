#pragma once

namespace armavox {

struct StageDescription;

StageDescription Stg44MenuBuild();

} // namespace armavox
