#pragma once

#include "bake_art/pictures/PictureSource.h"
#include "platform/display/Symbol.h"

#include <filesystem>

namespace armavox {

/// Baked pictures, named after a hash of their sources. Any number of threads and builds may share the folder.
class PictureCache {
public:
    explicit PictureCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Bakes it unless it is there already. Nothing, if the source paints nothing.
    std::optional<Picture> picture(const PictureSource& source) const;

private:
    std::optional<Picture> bake(const PictureSource& source, const std::string& key) const;

    std::filesystem::path folder_;
};

} // namespace armavox
