#pragma once

namespace armavox {

struct StageDescription;

StageDescription STENMenuBuild();

} // namespace armavox
