#pragma once

namespace armavox {

struct StageDescription;

StageDescription GarandMenuBuild();

} // namespace armavox
