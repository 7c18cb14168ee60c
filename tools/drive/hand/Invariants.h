#pragma once

namespace armavox {

class Simulation;

// What must hold whatever hands have done. Each check throws, saying what it found.

/// At every moment: a gun holds neither fewer rounds than none, nor more than its magazine and its chamber take.
void checkCounts(Simulation& simulation);

/// With all fingers up, runs frames until all is at rest and stays so: torch off, gun still and silent, effects gone,
/// and no control left locked.
void comeToRest(Simulation& simulation);

} // namespace armavox
