#pragma once

namespace armavox {

struct StageDescription;

StageDescription BARMenuBuild();

} // namespace armavox
