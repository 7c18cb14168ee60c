#pragma once

namespace armavox {

struct StageDescription;

StageDescription M2BrowningMenuBuild();

} // namespace armavox
