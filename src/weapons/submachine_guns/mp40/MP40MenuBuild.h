#pragma once

namespace armavox {

struct StageDescription;

StageDescription MP40MenuBuild();

} // namespace armavox
