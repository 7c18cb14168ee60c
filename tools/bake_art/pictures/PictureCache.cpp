#include "bake_art/pictures/PictureCache.h"

#include "bake_art/Files.h"
#include "bake_art/pictures/Qoi.h"
#include "bake_art/pictures/Raster.h"
#include "bake_art/pictures/SvgRenderer.h"
#include "bake_art/source/Notation.h"
#include "platform/display/ArtManifest.h"

#include <algorithm>
#include <glib.h>
#include <memory>

namespace armavox {
namespace fs = std::filesystem;
namespace {

/// Raise it whenever the same source would now bake differently.
constexpr int recipeVersion = 1;

std::string keyOf(const PictureSource& source) {
    constexpr std::size_t keyLength = 24;
    const std::string all = std::to_string(recipeVersion) + " " + svgRendererVersion() + " " +
                            notation::written(source.density.x) + " " + notation::written(source.density.y) +
                            source.svg;
    const std::unique_ptr<char, void (*)(gpointer)> hash(
        g_compute_checksum_for_string(G_CHECKSUM_SHA256, all.c_str(), -1), g_free);
    return {hash.get(), keyLength};
}

bool hasAllLevels(const Picture& picture) {
    return std::ranges::all_of(picture.levels, [](const std::string& level) { return fs::exists(level); });
}

} // namespace

std::optional<Picture> PictureCache::picture(const PictureSource& source) const {
    const std::string key = keyOf(source);
    const fs::path record = folder_ / (key + ".json");
    if (fs::exists(record))
        if (Picture kept = manifest::readPicture(readFile(record), folder_); hasAllLevels(kept))
            return kept;

    std::optional<Picture> baked = bake(source, key);
    if (baked)
        writeFile(record, manifest::written(*baked)); // Last, as it vouches for the levels.
    return baked;
}

std::optional<Picture> PictureCache::bake(const PictureSource& source, const std::string& key) const {
    std::optional<Raster> raster = rasterise(source);
    if (!raster)
        return std::nullopt;
    Picture picture{.rect = raster->rect,
                    .width = raster->image.width,
                    .height = raster->image.height,
                    .coverage = coverageOf(raster->image)};
    for (const Image& level : levelsOf(std::move(raster->image))) {
        picture.levels.push_back(folder_ / (key + "-" + std::to_string(picture.levels.size()) + ".qoi"));
        writeFile(picture.levels.back(), encodeQoi(straightened(level)));
    }
    return picture;
}

} // namespace armavox
