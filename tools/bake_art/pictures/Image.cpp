#include "bake_art/pictures/Image.h"

#include <algorithm>
#include <cmath>

namespace armavox {
namespace {

struct PixelSum {
    float blue = 0, green = 0, red = 0, alpha = 0;

    void add(Pixel pixel, float weight = 1) {
        blue += pixel.blue * weight;
        green += pixel.green * weight;
        red += pixel.red * weight;
        alpha += pixel.alpha * weight;
    }

    Pixel times(float factor) const {
        const auto byte = [&](float sum) { return static_cast<std::uint8_t>(std::min(sum * factor + 0.5F, 255.F)); };
        return {byte(blue), byte(green), byte(red), byte(alpha)};
    }
};

struct Share {
    int index;
    float weight;
};

/// For each of `fewer` pixels along a line, its shares in the `more` that span the same length.
std::vector<std::vector<Share>> sharesOf(int more, int fewer) {
    const double step = double(more) / fewer;
    std::vector<std::vector<Share>> shares(fewer);
    for (int i = 0; i < fewer; ++i) {
        const double from = i * step;
        const double to = std::min<double>(from + step, more);
        for (int index = int(from); index < to; ++index)
            shares[i].push_back({index, float((std::min(to, index + 1.0) - std::max<double>(from, index)) / step)});
    }
    return shares;
}

PixelSum sumAround(const Image& image, int x, int y, int reach) {
    PixelSum sum;
    for (int row = std::max(y - reach, 0); row <= std::min(y + reach, image.height - 1); ++row)
        for (int column = std::max(x - reach, 0); column <= std::min(x + reach, image.width - 1); ++column)
            sum.add(image.at(column, row));
    return sum;
}

Pixel straightPixel(const Image& image, int x, int y) {
    const std::uint8_t alpha = image.at(x, y).alpha;
    const PixelSum sum = sumAround(image, x, y, alpha == 0 ? 1 : 0);
    Pixel pixel = sum.alpha == 0 ? Pixel{} : sum.times(255 / sum.alpha);
    pixel.alpha = alpha;
    return pixel;
}

} // namespace

PixelBox paintedBox(const Image& image) {
    PixelBox box{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y).alpha != 0)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
    return box;
}

Image cropped(const Image& image, const PixelBox& box) {
    Image piece{box.width(), box.height()};
    for (int y = 0; y < piece.height; ++y)
        for (int x = 0; x < piece.width; ++x)
            if (image.contains(box.left + x, box.top + y))
                piece.at(x, y) = image.at(box.left + x, box.top + y);
    return piece;
}

Image shrunk(const Image& image, int width, int height) {
    const auto columns = sharesOf(image.width, width);
    const auto rows = sharesOf(image.height, height);
    Image small{width, height};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            PixelSum sum;
            for (const Share row : rows[y])
                for (const Share column : columns[x])
                    sum.add(image.at(column.index, row.index), column.weight * row.weight);
            small.at(x, y) = sum.times(1);
        }
    return small;
}

Image straightened(const Image& image) {
    Image straight = image;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y).alpha != 255)
                straight.at(x, y) = straightPixel(image, x, y);
    return straight;
}

Image premultiplied(Image straight) {
    for (Pixel& pixel : straight.pixels)
        for (std::uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue})
            *channel = static_cast<std::uint8_t>((*channel * pixel.alpha + 127) / 255);
    return straight;
}

} // namespace armavox
