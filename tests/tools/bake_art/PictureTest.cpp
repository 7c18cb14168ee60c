#include "bake_art/Files.h"
#include "bake_art/pictures/Qoi.h"
#include "bake_art/pictures/Webp.h"
#include "tools/bake_art/Studio.h"

#include <malloc.h>
#include <random>
#include <webp/decode.h>

namespace armavox {
namespace {

using namespace testing;

class BakedPicture : public Studio {
protected:
    Image levelOf(const Picture& picture, std::size_t level) const {
        return decodeQoi(readFile(masterOf(picture, level)));
    }
};

TEST_F(BakedPicture, HasATransparentBorderInItsOwnColourAndNoLevelDarkensAtTheRim) {
    const Picture& disc = pictureIn(symbolOf("<circle r='20' fill='#f00' data-resolution='1'/>"));

    EXPECT_THAT(disc.rect, isRect(-21, -21, 42, 42));
    EXPECT_EQ(levelOf(disc, 0).at(0, 21), (Pixel{.red = 255, .alpha = 0}));
    ASSERT_EQ(disc.levelCount(), 3);
    const Image smallest = levelOf(disc, 2);
    EXPECT_EQ(smallest.width, 11);
    EXPECT_THAT(smallest.pixels, Each(AnyOf(Field(&Pixel::red, 255), Field(&Pixel::alpha, 0))));
}

TEST_F(BakedPicture, KeepsTheHardEdgeOfABackgroundOfAnySize) {
    for (const int width : {101, 2400, 9000}) {
        const Picture& wall = pictureIn(symbolOf("<rect x='3' height='21' width='" + std::to_string(width) + "'/>"));
        EXPECT_THAT(wall.rect, isRect(3, 0, width, 21, 0.1));
        EXPECT_THAT(wall.width, AllOf(Ge(std::min(width * 1.875, 7000.0)), Le(8192)));
        EXPECT_THAT(levelOf(wall, 0).pixels, Each(Field(&Pixel::alpha, 255)));
    }
}

TEST_F(BakedPicture, HoldsAShadowThatFallsFarFromItsShapeButIsNotHitThere) {
    draw("materials.svg", R"svg(
        <filter id='cast' x='0' y='0' width='3' height='1'>
          <feOffset dx='100'/><feColorMatrix values='0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 .3 0'/>
          <feBlend in='SourceGraphic'/>
        </filter>)svg");
    const Symbol& gun = symbolOf("<g filter='url(#cast)'><rect data-clip='a' width='100' height='40'/></g>");
    const Picture& shaded = pictureIn(*gun.children.at(0).symbol);

    EXPECT_THAT(shaded.rect, isRect(0, 0, 200, 40, 1.7));
    EXPECT_TRUE(shaded.coverage.covers(0.45, 0.5));
    EXPECT_FALSE(shaded.coverage.covers(0.55, 0.5));
}

TEST_F(BakedPicture, KeepsTheWholeStrokeOfAThinLineUnderAFilter) {
    // A filter's region is a share of the box of what it filters, and that box leaves the stroke out: over a line
    // that barely bends, it would be a sliver along the line's middle.
    draw("materials.svg", "<filter id='rub' x='-50%' y='-50%' width='200%' height='200%'><feOffset/></filter>");
    const std::string line = "d='M0 0Q50 -.1 100 0' fill='none' stroke='#fff' stroke-width='4' opacity='.5'";
    for (const std::string& rub : {"<path filter='url(#rub)' " + line + "/>",
                                   "<g filter='url(#rub)' stroke-linecap='round'><path " + line + "/></g>"}) {
        SCOPED_TRACE(rub);
        const Symbol& clip =
            *symbolOf("<g data-clip='rub'>" + rub + "</g>", "data-resolution='1'").children.at(0).symbol;
        ASSERT_THAT(clip.children, SizeIs(1)) << "it baked to nothing";
        const Picture& drawn = pictureIn(clip);

        EXPECT_THAT(drawn.rect.height, Ge(4));
        const Image master = levelOf(drawn, 0);
        const auto pixelAt = [&](double x, double y) {
            return master.at(static_cast<int>(x - drawn.rect.x), static_cast<int>(y - drawn.rect.y));
        };
        EXPECT_NEAR(pixelAt(50, 1).alpha, 128, 3) << "half opaque, as the line is, a unit off its middle";
    }
}

TEST_F(BakedPicture, TakesEachMaterialFromTheNearestFileThatHasIt) {
    const auto paint = [](const std::string& id, const std::string& colour) {
        return "<linearGradient id='" + id + "'><stop stop-color='" + colour + "'/></linearGradient>";
    };
    draw("materials.svg", paint("far", "#f00") + paint("near", "#f00") + paint("own", "#f00"));
    draw("rifles/materials.svg", paint("near", "#0f0") + paint("own", "#0f0"));
    draw("rifles/rifle.svg", paint("own", "#00f") + R"svg(
        <g data-symbol='rifle' data-resolution='1'>
          <path d='M0 0h4v4H0z' fill='url(#far)'/><path d='M4 0h4v4H4z' fill='url(#near)'/>
          <path d='M8 0h4v4H8z' style='fill: url("#own")'/>
        </g>)svg");

    const Image stripes = levelOf(pictureIn(bake().symbol("rifle")), 0);
    EXPECT_EQ(stripes.at(2, 2), (Pixel{.red = 255, .alpha = 255}));
    EXPECT_EQ(stripes.at(6, 2), (Pixel{.green = 255, .alpha = 255}));
    EXPECT_EQ(stripes.at(10, 2), (Pixel{.blue = 255, .alpha = 255}));
}

TEST_F(BakedPicture, GivesTheAppOnlyItsFinestLevelWithExactAlphaAndColourThatCannotBeToldApart) {
    const Picture& wheel = pictureIn(symbolOf(R"svg(
        <circle r='200' fill='none' stroke='#c22' stroke-width='9'/><circle r='150' fill='#345' opacity='0.6'/>
        <path d='M-200 0H200M0 -200V200' stroke='#111' stroke-width='3'/>)svg"));
    ASSERT_THAT(wheel.levels, SizeIs(1));
    EXPECT_EQ(wheel.madeLevels, wheel.levelCount() - 1);
    EXPECT_GT(wheel.madeLevels, 3);

    const Image master = levelOf(wheel, 0);
    const std::string shipped = readFile(wheel.levels[0]);
    int width = 0, height = 0;
    std::unique_ptr<std::uint8_t, void (*)(void*)> decoded(
        WebPDecodeBGRA(reinterpret_cast<const std::uint8_t*>(shipped.data()), shipped.size(), &width, &height),
        WebPFree);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(std::pair(width, height), std::pair(master.width, master.height));
    const auto* pixels = reinterpret_cast<const Pixel*>(decoded.get());
    double error = 0;
    for (std::size_t i = 0; i < master.pixels.size(); ++i) {
        const Pixel want = master.pixels[i], got = pixels[i];
        ASSERT_EQ(got.alpha, want.alpha) << i;
        for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue})
            error += std::pow((got.*channel - want.*channel) * want.alpha / 255.0, 2);
    }
    // Above 40 dB over the painted pixels.
    EXPECT_LT(error / (3.0 * master.pixels.size()), 255 * 255 * 1e-4);
}

/// What the heap gives out, in bytes.
std::size_t heapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

TEST(Webp, ShipsAlphaThatTheDecoderUnpacksAtOneBytePerPixelAndExactly) {
    // A disc with a smoothed rim, which the lossless coder would rather code as it is than map through a palette.
    constexpr int side = 1024;
    Image straight{side, side};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double fade = (400 - std::hypot(x - 512, y - 512)) / 1.5;
            straight.at(x, y) = {.blue = 90,
                                 .green = 60,
                                 .red = 30,
                                 .alpha = static_cast<std::uint8_t>(std::lround(255 * std::clamp(fade, 0.0, 1.0)))};
        }
    const std::string file = encodeWebp(straight);

    // Decoding the colour's first rows unpacks the whole alpha plane; the last bytes held back keep it unpacked.
    std::vector<Pixel> decoded(straight.pixels.size());
    WebPDecBuffer output;
    WebPInitDecBuffer(&output);
    output.colorspace = MODE_BGRA;
    output.is_external_memory = 1;
    output.u.RGBA = {reinterpret_cast<std::uint8_t*>(decoded.data()), side * int(sizeof(Pixel)),
                     decoded.size() * sizeof(Pixel)};
    const std::size_t before = heapInUse();
    {
        const std::vector<char> probe(std::size_t(1) << 22, 1);
        if (heapInUse() < before + probe.size())
            GTEST_SKIP() << "the heap does not count what it gives out";
    }
    const std::unique_ptr<WebPIDecoder, void (*)(WebPIDecoder*)> decoder(WebPINewDecoder(&output), WebPIDelete);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    ASSERT_EQ(WebPIAppend(decoder.get(), bytes, file.size() - 16), VP8_STATUS_SUSPENDED);
    int rows = 0;
    ASSERT_NE(WebPIDecGetRGB(decoder.get(), &rows, nullptr, nullptr, nullptr), nullptr);
    ASSERT_GT(rows, 0);
    // The alpha plane and what the decoder unpacks it into, a byte a pixel each rather than one and four, beside the
    // colour's few rows and the file.
    EXPECT_LT(heapInUse() - before, 3.5 * side * side);

    ASSERT_EQ(WebPIAppend(decoder.get(), bytes + file.size() - 16, 16), VP8_STATUS_OK);
    for (std::size_t i = 0; i < decoded.size(); ++i)
        ASSERT_EQ(decoded[i].alpha, straight.pixels[i].alpha) << i;
}

/// At the file's own size, as the app decodes a picture that it shows whole.
Image decodedWebp(const std::string& file) {
    Image image;
    const std::unique_ptr<std::uint8_t, void (*)(void*)> decoded(
        WebPDecodeBGRA(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), &image.width, &image.height),
        WebPFree);
    if (!decoded)
        throw std::runtime_error("not a WebP file");
    const auto* pixels = reinterpret_cast<const Pixel*>(decoded.get());
    image.pixels.assign(pixels, pixels + std::size_t(image.width) * image.height);
    return image;
}

int formatOf(const std::string& file) {
    WebPBitstreamFeatures features;
    return WebPGetFeatures(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), &features) == VP8_STATUS_OK
               ? features.format
               : -1;
}

TEST(Webp, ShipsAFlatPictureExactlyAndAGrainedOneInColourThatCannotBeToldApart) {
    constexpr int lossy = 1, lossless = 2;
    // Two plates of flat paint with soft rims, as the baker gives them: straight, with their colour bled a pixel out.
    Image plates{240, 120};
    for (int y = 0; y < plates.height; ++y)
        for (int x = 0; x < plates.width; ++x) {
            const double rim = std::min({x - 10.0, 229.0 - x, y - 10.0, 109.0 - y}) / 2;
            const auto alpha = static_cast<std::uint8_t>(std::lround(255 * std::clamp(rim, 0.0, 1.0)));
            const Pixel paint = x < 120 ? Pixel{.blue = 40, .green = 90, .red = 200} : Pixel{.blue = 30, .green = 30};
            plates.at(x, y) = {.blue = std::uint8_t(paint.blue * alpha / 255),
                               .green = std::uint8_t(paint.green * alpha / 255),
                               .red = std::uint8_t(paint.red * alpha / 255),
                               .alpha = alpha};
        }
    plates = straightened(plates);
    // A stock's grain: a shaded brown with a fine fleck in every pixel, which lossless coding cannot make small.
    Image grain{320, 240};
    std::minstd_rand flecks(7);
    for (int y = 0; y < grain.height; ++y)
        for (int x = 0; x < grain.width; ++x) {
            const int fleck = static_cast<int>(flecks() % 9) - 4;
            const int shade = 60 + y / 4 + fleck;
            grain.at(x, y) = {.blue = std::uint8_t(shade / 3),
                              .green = std::uint8_t(shade * 2 / 3),
                              .red = std::uint8_t(shade),
                              .alpha = std::uint8_t(x < 4 || x > 315 ? 0 : 255)};
        }
    grain = straightened(grain);

    const std::string flat = encodeWebp(plates);
    EXPECT_EQ(formatOf(flat), lossless);
    const Image exact = decodedWebp(flat);
    for (std::size_t i = 0; i < plates.pixels.size(); ++i)
        ASSERT_EQ(exact.pixels[i], plates.pixels[i]) << i << ", to the colour under the rim, which smoothing reads";

    const std::string grained = encodeWebp(grain);
    ASSERT_EQ(formatOf(grained), lossy);
    const Image got = decodedWebp(grained);
    double error = 0, painted = 0;
    for (std::size_t i = 0; i < grain.pixels.size(); ++i) {
        const Pixel want = grain.pixels[i];
        ASSERT_EQ(got.pixels[i].alpha, want.alpha) << i;
        painted += want.alpha != 0;
        for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue})
            error += std::pow((got.pixels[i].*channel - want.*channel) * want.alpha / 255.0, 2);
    }
    // Above 40 dB over the painted pixels.
    EXPECT_LT(error / (3.0 * painted), 255 * 255 * 1e-4);
}

TEST(Qoi, WritesAndReadsEveryKindOfChunkAsPublished) {
    const auto rgba = [](std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) { return Pixel{b, g, r, a}; };
    Image image{70, 1};
    image.pixels.assign(70, rgba(1, 2, 3, 4));
    std::ranges::copy(
        std::vector{rgba(200, 100, 0, 255), rgba(201, 98, 255, 255), rgba(214, 108, 5, 255), rgba(200, 100, 0, 255)},
        image.pixels.begin());
    const std::vector<std::uint8_t> expected{'q',  'o',  'i', 'f', 0, 0, 0, 70, 0, 0, 0, 1, 4, 0, // header
                                             0xfe, 200,  100, 0,                                  // a colour
                                             0x71,                                                // a small step
                                             0xaa, 0xb4,              // a step in brightness
                                             0x01,                    // one seen before
                                             0xff, 1,    2,   3,   4, // a colour with alpha
                                             0xfd, 0xc2,              // runs of 62 and 3
                                             0,    0,    0,   0,   0, 0, 0, 1};
    const std::string bytes(expected.begin(), expected.end());

    EXPECT_EQ(encodeQoi(image), bytes);
    EXPECT_EQ(decodeQoi(bytes).pixels, image.pixels);
}

} // namespace
} // namespace armavox
