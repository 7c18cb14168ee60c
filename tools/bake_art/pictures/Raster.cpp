#include "bake_art/pictures/Raster.h"

#include "bake_art/pictures/SvgRenderer.h"

#include <algorithm>

namespace armavox {
namespace {

/// Anything larger is baked less finely: graphics cards refuse textures beyond 8192 pixels.
constexpr int longestSide = 8000;
constexpr int smallestLevel = 16;

/// Whether it is one upright rectangle, evenly opaque but for its outermost pixels, which it may cover only in part.
bool isFullRectangle(const Image& image) {
    if (image.width < 4 || image.height < 4)
        return false;
    const auto like = [](int at, int size) { return at == 0 || at == size - 1 ? at : 1; };
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y).alpha != image.at(like(x, image.width), like(y, image.height)).alpha)
                return false;
    return image.at(1, 1).alpha == std::ranges::max(image.pixels, {}, &Pixel::alpha).alpha;
}

/// A background must meet its neighbour or the screen's edge without a seam. So its partly covered outermost pixels
/// are filled, and the rectangle is drawn in by as much as they lacked.
Raster withHardEdges(Image image) {
    const int right = image.width - 1;
    const int bottom = image.height - 1;
    const std::uint8_t full = image.at(1, 1).alpha;
    const auto cover = [&](int x, int y) { return double(image.at(x, y).alpha) / full; };
    const Rect rect =
        boundsOf({{1 - cover(0, 1), 1 - cover(1, 0)}, {right + cover(right, 1), bottom + cover(1, bottom)}});
    for (int y = 0; y <= bottom; ++y)
        for (int x = 0; x <= right; ++x)
            if (image.at(x, y).alpha != full)
                image.at(x, y) = image.at(std::clamp(x, 1, right - 1), std::clamp(y, 1, bottom - 1));
    return {std::move(image), rect};
}

/// The transparent border lets smooth scaling fade the edge.
Raster withBorder(const Image& image) {
    const PixelBox box = PixelBox{0, 0, image.width, image.height}.grown(1);
    return {cropped(image, box), {-1, -1, double(box.width()), double(box.height())}};
}

} // namespace

std::optional<Raster> rasterise(const PictureSource& source) {
    const PixelBox ink = inkBoxOf(source.svg, source.density);
    if (ink.empty())
        return std::nullopt;
    if (const int side = std::max(ink.width(), ink.height()); side > longestSide)
        return rasterise({source.svg, source.density * (0.98 * longestSide / side)});

    const Image rendered = renderSvg(source.svg, source.density, ink);
    const PixelBox painted = paintedBox(rendered);
    if (painted.empty())
        return std::nullopt;
    Image trimmed = cropped(rendered, painted);
    Raster raster = isFullRectangle(trimmed) ? withHardEdges(std::move(trimmed)) : withBorder(trimmed);
    const Rect pixels = raster.rect;
    raster.rect = {(ink.left + painted.left + pixels.x) / source.density.x,
                   (ink.top + painted.top + pixels.y) / source.density.y, pixels.width / source.density.x,
                   pixels.height / source.density.y};
    return raster;
}

std::vector<Image> levelsOf(Image image) {
    std::vector<Image> levels;
    levels.push_back(std::move(image));
    while (std::max(levels.back().width, levels.back().height) > smallestLevel) {
        const Image& last = levels.back();
        levels.push_back(shrunk(last, (last.width + 1) / 2, (last.height + 1) / 2));
    }
    return levels;
}

Coverage coverageOf(const Image& image) {
    constexpr int finestCell = 4;
    constexpr int mostCells = 160;
    constexpr int halfOpaque = 127;
    const auto cells = [&](int pixels) { return std::clamp(pixels / finestCell, 1, mostCells); };
    Coverage coverage{.columns = cells(image.width), .rows = cells(image.height)};
    for (const Pixel cell : shrunk(image, coverage.columns, coverage.rows).pixels)
        coverage.painted.push_back(cell.alpha >= halfOpaque);
    return coverage;
}

} // namespace armavox
