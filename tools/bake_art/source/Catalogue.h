#pragma once

#include "bake_art/source/Drawing.h"

namespace armavox {

struct SymbolSource {
    const Drawing& drawing;
    Element element;
};

/// Which drawing defines which symbol.
class Catalogue {
public:
    explicit Catalogue(std::filesystem::path artDir) : artDir_(std::move(artDir)) {}

    /// Fails if one of its symbols has a name that is taken.
    const Drawing& add(const std::filesystem::path& file);
    const SymbolSource* find(const std::string& name) const;

    /// Fails on an instance of an unknown symbol, and on a symbol that holds itself.
    void checkInstances() const;
    /// Fails if following the instances from this symbol never ends.
    void checkForCycles(const Element& symbol, std::vector<std::string> holders = {}) const;

private:
    std::filesystem::path artDir_;
    std::deque<Drawing> drawings_;
    std::map<std::string, SymbolSource> symbols_;
};

/// Every SVG file in or below the folder, in alphabetical order.
std::vector<std::filesystem::path> drawingsBelow(const std::filesystem::path& folder);

} // namespace armavox
