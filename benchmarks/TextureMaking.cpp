#include "TextureMaking.h"

#include "BenchWindow.h"
#include "FreshProcess.h"

#include "platform/linux/Heap.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/Image.h"

namespace armavox {
namespace {

constexpr int tries = 9;

} // namespace

std::array<TextureCost, textureSizes.size()> measureTextureMaking() {
    return inFreshProcess([] {
        prepareHeap();
        const Window window = openBenchWindow();
        Canvas canvas(window);
        std::array<TextureCost, textureSizes.size()> costs{};
        for (std::size_t size = 0; size < textureSizes.size(); ++size) {
            const auto [width, height] = textureSizes[size];
            const Image picture(width, height);
            std::vector<Milliseconds> making, filling;
            for (int attempt = 0; attempt < tries; ++attempt) {
                Texture texture;
                making.push_back(timeOf([&] { texture = canvas.textureFor(width, height); }));
                filling.push_back(timeOf([&] { canvas.fill(texture, picture, 0, height); }));
                finishFrame(window);
            }
            costs[size] = {.width = width, .height = height, .making = spreadOf(making), .filling = spreadOf(filling)};
        }
        return costs;
    });
}

} // namespace armavox
