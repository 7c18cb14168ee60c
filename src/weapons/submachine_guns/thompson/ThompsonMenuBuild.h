#pragma once

namespace armavox {

struct StageDescription;

StageDescription ThompsonMenuBuild();

} // namespace armavox
