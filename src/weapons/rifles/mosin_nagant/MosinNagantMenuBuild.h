#pragma once

namespace armavox {

struct StageDescription;

StageDescription MosinNagantMenuBuild();

} // namespace armavox
