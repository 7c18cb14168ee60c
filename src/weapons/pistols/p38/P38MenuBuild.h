#pragma once

namespace armavox {

struct StageDescription;

StageDescription P38MenuBuild();

} // namespace armavox
