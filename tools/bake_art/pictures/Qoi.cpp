#include "bake_art/pictures/Qoi.h"

#include <array>
#include <stdexcept>

namespace armavox {
namespace {

constexpr std::string_view magic = "qoif";
constexpr int opIndex = 0x00, opDiff = 0x40, opLuma = 0x80, opRun = 0xc0, opRgb = 0xfe, opRgba = 0xff;
constexpr int opMask = 0xc0;
constexpr int longestRun = 62;

/// What the writer and the reader both remember of the pixels so far.
struct Memory {
    Pixel last{.alpha = 255};
    std::array<Pixel, 64> recent{};

    static int slotOf(Pixel p) { return (p.red * 3 + p.green * 5 + p.blue * 7 + p.alpha * 11) % 64; }
    void note(Pixel pixel) { last = recent[slotOf(pixel)] = pixel; }
};

class Encoder {
public:
    std::string encode(const Image& image) && {
        for (const int size : {image.width, image.height})
            put(size >> 24, size >> 16, size >> 8, size);
        put(4, 0); // four channels, sRGB
        for (const Pixel pixel : image.pixels)
            add(pixel);
        endRun();
        put(0, 0, 0, 0, 0, 0, 0, 1);
        return std::move(bytes_);
    }

private:
    void add(Pixel pixel) {
        if (pixel != memory_.last) {
            endRun();
            putChange(pixel);
            memory_.note(pixel);
        } else if (++run_ == longestRun) {
            endRun();
        }
    }

    void putChange(Pixel pixel) {
        const auto fits = [](int half, auto... steps) { return ((steps >= -half && steps < half) && ...); };
        const int red = std::int8_t(pixel.red - memory_.last.red);
        const int green = std::int8_t(pixel.green - memory_.last.green);
        const int blue = std::int8_t(pixel.blue - memory_.last.blue);
        if (memory_.recent[Memory::slotOf(pixel)] == pixel)
            put(opIndex | Memory::slotOf(pixel));
        else if (pixel.alpha != memory_.last.alpha)
            put(opRgba, pixel.red, pixel.green, pixel.blue, pixel.alpha);
        else if (fits(2, red, green, blue))
            put(opDiff | (red + 2) << 4 | (green + 2) << 2 | (blue + 2));
        else if (fits(32, green) && fits(8, red - green, blue - green))
            put(opLuma | (green + 32), (red - green + 8) << 4 | (blue - green + 8));
        else
            put(opRgb, pixel.red, pixel.green, pixel.blue);
    }

    void endRun() {
        if (run_ > 0)
            put(opRun | (run_ - 1));
        run_ = 0;
    }

    template <class... Bytes>
    void put(Bytes... bytes) {
        (bytes_.push_back(static_cast<char>(bytes)), ...);
    }

    std::string bytes_{magic};
    Memory memory_;
    int run_ = 0;
};

class Decoder {
public:
    explicit Decoder(std::string_view bytes) : bytes_(bytes) {}

    Image decode() && {
        if (!bytes_.starts_with(magic))
            throw std::runtime_error("not a QOI file");
        Image image{nextSize(), nextSize()};
        at_ += 2; // channels and colour space
        for (Pixel& pixel : image.pixels) {
            if (run_ > 0)
                --run_;
            else
                memory_.note(nextPixel());
            pixel = memory_.last;
        }
        return image;
    }

private:
    Pixel nextPixel() {
        const int op = next();
        const int value = op & ~opMask;
        if (op == opRgb || op == opRgba) {
            const std::uint8_t red = next(), green = next(), blue = next();
            return {blue, green, red, op == opRgba ? next() : memory_.last.alpha};
        }
        switch (op & opMask) {
        case opIndex: return memory_.recent[value];
        case opDiff: return stepped((value >> 4) - 2, (value >> 2 & 3) - 2, (value & 3) - 2);
        case opLuma: return steppedByLuma(value - 32, next());
        default: run_ = value; return memory_.last;
        }
    }

    Pixel steppedByLuma(int green, int others) const {
        return stepped(green + (others >> 4) - 8, green, green + (others & 15) - 8);
    }

    Pixel stepped(int red, int green, int blue) const {
        const Pixel last = memory_.last;
        return {std::uint8_t(last.blue + blue), std::uint8_t(last.green + green), std::uint8_t(last.red + red),
                last.alpha};
    }

    int nextSize() {
        int size = 0;
        for (int i = 0; i < 4; ++i)
            size = size << 8 | next();
        return size;
    }

    std::uint8_t next() { return bytes_.at(at_++); }

    std::string_view bytes_;
    std::size_t at_ = magic.size();
    Memory memory_;
    int run_ = 0;
};

} // namespace

std::string encodeQoi(const Image& straight) {
    return Encoder().encode(straight);
}

Image decodeQoi(std::string_view bytes) {
    return Decoder(bytes).decode();
}

} // namespace armavox
