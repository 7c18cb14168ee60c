#pragma once

namespace armavox {

struct StageDescription;

StageDescription M1919MenuBuild();

} // namespace armavox
