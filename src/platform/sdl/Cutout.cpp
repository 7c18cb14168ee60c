#include "platform/sdl/Cutout.h"

#include <algorithm>
#include <array>
#include <set>

namespace armavox {
namespace {

/// Smoothing reads this many texels beyond a piece, so each is packed with a rim of its true neighbours.
constexpr int rim = 1;
constexpr int stripWidth = 96;
constexpr int columnWidth = stripWidth + 2 * rim;
/// A whole picture laid on several sheets is cut in upright bands no narrower than this.
constexpr int narrowestBand = 64;
/// In software OpenGL a piece's two triangles cost about as much as blending this many texels.
constexpr int costOfPiece = 5000;
constexpr int smallestGap = costOfPiece / stripWidth;

/// Columns `left` to `right` and rows `top` to `bottom` of the picture, the last of each left out.
struct Piece {
    int left, right, top, bottom;
    int packedLeft = 0, packedTop = 0;

    int height() const { return bottom - top; }
};

struct Size {
    int width, height;

    Point fractionsOf(int x, int y) const { return {static_cast<double>(x) / width, static_cast<double>(y) / height}; }
};

bool isOpaque(const Image& image) {
    for (int y = 0; y < image.height(); ++y)
        if (std::ranges::any_of(image.row(y), [](Image::Pixel pixel) { return pixel.alpha != 255; }))
            return false;
    return true;
}

bool hasPaintNear(std::span<const Image::Pixel> row, int left, int right) {
    return std::any_of(row.begin() + std::max(left - rim, 0), row.begin() + std::min<int>(right + rim, row.size()),
                       [](Image::Pixel pixel) { return pixel.alpha != 0; });
}

/// Strip by strip, and downwards in each.
std::vector<Piece> paintedPieces(const Image& picture) {
    const int width = picture.width(), height = picture.height();
    std::vector<std::vector<Piece>> strips((width + stripWidth - 1) / stripWidth);
    for (int y = 0; y < height; ++y) {
        const auto row = picture.row(y);
        for (int left = 0; left < width; left += stripWidth) {
            const int right = std::min(left + stripWidth, width);
            if (!hasPaintNear(row, left, right))
                continue;
            std::vector<Piece>& strip = strips[left / stripWidth];
            if (strip.empty() || y - strip.back().bottom > smallestGap)
                strip.push_back({.left = left, .right = right, .top = std::max(y - rim, 0)});
            strip.back().bottom = std::min(y + 1 + rim, height);
        }
    }
    std::vector<Piece> pieces;
    for (const auto& strip : strips)
        pieces.insert(pieces.end(), strip.begin(), strip.end());
    return pieces;
}

/// Stacks them in columns as tall as the tallest, each in the first that has room. Answers the room they all take.
Size arrange(std::vector<Piece>& pieces) {
    std::ranges::stable_sort(pieces, std::greater{}, &Piece::height);
    const int height = pieces.front().height() + 2 * rim;
    std::vector<int> filled;
    for (Piece& piece : pieces) {
        const int needed = piece.height() + 2 * rim;
        auto column = std::ranges::find_if(filled, [&](int rows) { return rows + needed <= height; });
        if (column == filled.end())
            column = filled.insert(column, 0);
        piece.packedLeft = static_cast<int>(column - filled.begin()) * columnWidth + rim;
        piece.packedTop = *column + rim;
        *column += needed;
    }
    return {static_cast<int>(filled.size()) * columnWidth, height};
}

/// Where the rim lies beyond the picture, it repeats the picture's edge.
void copyWithRim(const Piece& piece, const Image& picture, Image& packed) {
    for (int y = -rim; y < piece.height() + rim; ++y) {
        const auto from = picture.row(std::clamp(piece.top + y, 0, picture.height() - 1));
        const auto to = packed.row(piece.packedTop + y).begin() + piece.packedLeft;
        const auto end = std::copy(from.begin() + piece.left, from.begin() + piece.right, to);
        to[-rim] = from[std::max(piece.left - rim, 0)];
        *end = from[std::min(piece.right, picture.width() - 1)];
    }
}

/// The rows at which the piece's side at `x` needs a vertex: its own corners, and those of its neighbours. Were a
/// corner to stand on a plain edge, rounding would open pinholes there whenever the picture turns.
std::vector<int> jointsOf(const Piece& piece, int x, const std::vector<Piece>& pieces) {
    std::set<int> rows;
    for (const Piece& other : pieces)
        if (other.left == x || other.right == x)
            for (const int row : {other.top, other.bottom})
                rows.insert(std::clamp(row, piece.top, piece.bottom));
    return {rows.begin(), rows.end()};
}

/// Laces the piece's two sides together, from the top down, in a texture that holds the packed pieces from column
/// `textureLeft` on.
void addToMesh(Mesh& mesh, const Piece& piece, const std::vector<Piece>& pieces, Size picture, Size texture,
               int textureLeft = 0) {
    const auto addVertex = [&](int x, int y) {
        mesh.vertices.push_back(
            {picture.fractionsOf(x, y),
             texture.fractionsOf(piece.packedLeft - textureLeft + x - piece.left, piece.packedTop + y - piece.top)});
        return static_cast<int>(mesh.vertices.size()) - 1;
    };
    const auto laceDown = [&](int x, int& side, int otherSide) {
        const std::vector<int> joints = jointsOf(piece, x, pieces);
        for (auto row = joints.begin() + 1; row != joints.end(); ++row) {
            const int next = addVertex(x, *row);
            mesh.triangles.insert(mesh.triangles.end(), {side, next, otherSide});
            side = next;
        }
    };
    int left = addVertex(piece.left, piece.top);
    int right = addVertex(piece.right, piece.top);
    laceDown(piece.right, right, left);
    laceDown(piece.left, left, right);
}

/// Upright bands, each with a rim of its neighbours' texels, so that smoothing reads across a band's edge what it would
/// read in one texture. The bands meet on whole columns, where their corners are shared.
std::vector<Cutout::Sheet> inBands(const Image& picture, std::size_t sheetBytes) {
    const int width = picture.width(), height = picture.height();
    const auto columnBytes = static_cast<std::size_t>(height) * sizeof(Image::Pixel);
    const int band = std::max(narrowestBand, static_cast<int>(sheetBytes / columnBytes) - 2 * rim);
    const Size whole{width, height};
    std::vector<Cutout::Sheet> sheets;
    for (int left = 0; left < width; left += band) {
        const int right = std::min(left + band, width);
        const int areaLeft = std::max(left - rim, 0);
        const Size sheet{std::min(right + rim, width) - areaLeft, height};
        Mesh mesh{.stretch = sheet.fractionsOf(width, height)};
        const std::array<std::pair<int, int>, 4> corners{{{left, 0}, {right, 0}, {right, height}, {left, height}}};
        for (const auto& [x, y] : corners)
            mesh.vertices.push_back({whole.fractionsOf(x, y), sheet.fractionsOf(x - areaLeft, y)});
        mesh.triangles = {0, 1, 2, 0, 2, 3};
        sheets.push_back({{areaLeft, 0, sheet.width, height}, std::move(mesh)});
    }
    return sheets;
}

bool isWorthCutting(const std::vector<Piece>& pieces, Size picture) {
    int cost = 0;
    for (const Piece& piece : pieces)
        cost += stripWidth * piece.height() + costOfPiece;
    return cost > 0 && cost < picture.width * picture.height;
}

} // namespace

Cutout Cutout::of(Image picture, int longestSide, std::size_t sheetBytes) {
    const Size size{picture.width(), picture.height()};
    std::vector<Piece> pieces = paintedPieces(picture);
    if (!isWorthCutting(pieces, size))
        return whole(std::move(picture), sheetBytes);

    const Size packed = arrange(pieces);
    if (std::max(packed.width, packed.height) > longestSide)
        return whole(std::move(picture), sheetBytes);

    Cutout cutout{.image = Image(packed.width, packed.height),
                  .mesh = {.stretch = packed.fractionsOf(size.width, size.height)}};
    // Pieces never cross from one column to the next, and a sheet takes whole columns.
    const auto columnBytes = static_cast<std::size_t>(columnWidth) * packed.height * sizeof(Image::Pixel);
    const int sheetWidth = columnWidth * std::max(1, static_cast<int>(sheetBytes / columnBytes));
    if (sheetWidth < packed.width)
        for (int left = 0; left < packed.width; left += sheetWidth) {
            const Size sheet{std::min(sheetWidth, packed.width - left), packed.height};
            cutout.sheets.push_back(
                {{left, 0, sheet.width, sheet.height}, {.stretch = sheet.fractionsOf(size.width, size.height)}});
        }
    for (const Piece& piece : pieces) {
        copyWithRim(piece, picture, cutout.image);
        addToMesh(cutout.mesh, piece, pieces, size, packed);
        if (!cutout.sheets.empty()) {
            Sheet& sheet = cutout.sheets[(piece.packedLeft - rim) / sheetWidth];
            addToMesh(sheet.mesh, piece, pieces, size, {sheet.area.width, sheet.area.height}, sheet.area.x);
        }
    }
    return cutout;
}

Cutout Cutout::whole(Image picture, std::size_t sheetBytes) {
    const bool opaque = isOpaque(picture);
    std::vector<Sheet> sheets = picture.bytes() > sheetBytes ? inBands(picture, sheetBytes) : std::vector<Sheet>{};
    return {.image = std::move(picture), .sheets = std::move(sheets), .opaque = opaque};
}

} // namespace armavox
