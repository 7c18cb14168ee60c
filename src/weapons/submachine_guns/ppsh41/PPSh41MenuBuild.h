#pragma once

namespace armavox {

struct StageDescription;

StageDescription PPSh41MenuBuild();

} // namespace armavox
