#pragma once

#include <cstdint>
#include <vector>

namespace armavox {

/// Laid out as cairo lays out a pixel on a little-endian machine.
struct Pixel {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// Whole pixels, up to but not including `right` and `bottom`.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return width() <= 0 || height() <= 0; }
    PixelBox grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
};

/// In premultiplied alpha, unless it is said to be straight.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels = std::vector<Pixel>(std::size_t(width) * height);

    Pixel& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    bool contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
};

PixelBox paintedBox(const Image& image);
/// What `box` holds beyond the image is transparent.
Image cropped(const Image& image, const PixelBox& box);
/// Each new pixel is the mean of the area that it covers, so the picture keeps its place at any size.
Image shrunk(const Image& image, int width, int height);

/// Straight alpha. Transparent pixels take their painted neighbours' colour, or smooth scaling would darken the edges.
Image straightened(const Image& image);
Image premultiplied(Image straight);

} // namespace armavox
