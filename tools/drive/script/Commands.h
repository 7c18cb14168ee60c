#pragma once

namespace armavox {

class Driver;
class Words;

/// Carries out one line of the language that docs/driver.md describes.
void runCommand(Driver& driver, Words& line);

} // namespace armavox
