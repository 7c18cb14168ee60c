#pragma once

#include "platform/display/Symbol.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace armavox {

/// The baked symbols. Only their index is read at first; a drawing is read when one of its symbols is first wanted.
class ArtLibrary {
public:
    /// Throws if `dataDir` holds no baked art.
    explicit ArtLibrary(std::filesystem::path dataDir);
    ~ArtLibrary();

    /// Lives as long as the library. Throws, naming the symbol, if there is none.
    const Symbol& symbol(std::string_view name);
    bool has(std::string_view name) const;
    /// In alphabetical order.
    std::vector<std::string> names() const;

private:
    class Shelves;
    std::unique_ptr<Shelves> shelves_;
};

} // namespace armavox
