#pragma once

namespace armavox {

struct StageDescription;

StageDescription M1911MenuBuild();

} // namespace armavox
