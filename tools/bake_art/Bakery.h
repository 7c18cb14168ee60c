#pragma once

#include "bake_art/pictures/PictureCache.h"

namespace armavox {

/// Turns the art folder into what `ArtLibrary` reads.
class Bakery {
public:
    Bakery(std::filesystem::path artDir, const std::filesystem::path& dataDir);

    /// Bakes one drawing. It looks at no other, so all can be baked at once.
    void bake(const std::filesystem::path& file, const PictureCache& cache) const;
    /// Once all are baked: checks them against one another, lists their symbols, and removes what none needs now.
    void index() const;

private:
    std::filesystem::path manifestNameOf(const std::filesystem::path& drawing) const;

    std::filesystem::path artDir_;
    std::filesystem::path bakedDir_;
};

} // namespace armavox
