#pragma once

#include "platform/sdl/Image.h"

#include <vector>

namespace armavox {

/// Triangles that put the pieces of a packed texture back in their places. A whole picture has none.
struct Mesh {
    struct Vertex {
        Point place; ///< in fractions of the picture
        Point texel; ///< in fractions of the texture
    };

    std::vector<Vertex> vertices;
    std::vector<int> triangles; ///< three vertices each
    Point stretch;              ///< how many times the texture goes into the picture, across and down
};

/// A picture less its empty parts. A rifle fills a third of its rectangle and a sling a twentieth; the rest would cost
/// as much to upload, keep and blend as the paint does.
struct Cutout {
    /// A part of the image that a texture of its own can hold. Making a texture clears and maps all of it at once, some
    /// 0.4 to 0.8 ms a megabyte in software OpenGL where its pages are new to the process, and a scene's frame gives an
    /// upload less than half a millisecond: what goes up in such frames goes up on sheets, each made in a frame of its
    /// own.
    struct Sheet {
        Image::Area area; ///< of the image
        Mesh mesh;        ///< that puts the sheet's pieces in their places
    };
    /// The most that a sheet holds, unless a column of pieces alone holds more.
    static constexpr std::size_t mostSheetBytes = 512 << 10;

    /// Upright strips around the paint, packed together. A picture with little to spare stays whole.
    static Cutout of(Image picture, int longestSide, std::size_t sheetBytes = mostSheetBytes);
    static Cutout whole(Image picture, std::size_t sheetBytes = mostSheetBytes);

    Image image;
    Mesh mesh;                 ///< on one texture of the whole image
    std::vector<Sheet> sheets; ///< the same on several, if it takes more than a sheet
    bool opaque = false;       ///< all over its rectangle
};

} // namespace armavox
