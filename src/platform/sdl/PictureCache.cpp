#include "platform/sdl/PictureCache.h"

#include <atomic>
#include <future>
#include <thread>
#include <utility>

namespace armavox {
namespace {

/// A little longer than a zoom takes.
constexpr int mostFramesPutOff = 15;

/// Decodes on all cores, while the caller uploads those that are done.
class Decoders {
public:
    explicit Decoders(const std::set<std::string>& files) {
        for (const std::string& file : files)
            images_.push_back(jobs_.emplace_back([&file] { return Image::load(file); }).get_future());
        const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        while (threads_.size() < std::min(cores, jobs_.size()))
            threads_.emplace_back([this] { work(); });
    }

    /// In the order of the files.
    Image next() { return images_[taken_++].get(); }

private:
    void work() {
        for (std::size_t job = started_++; job < jobs_.size(); job = started_++)
            std::exchange(jobs_[job], {})();
    }

    std::vector<std::packaged_task<Image()>> jobs_;
    std::vector<std::future<Image>> images_;
    std::atomic<std::size_t> started_ = 0;
    std::size_t taken_ = 0;
    std::vector<std::jthread> threads_;
};

} // namespace

PictureCache::PictureCache(Canvas& canvas, std::size_t budgetInBytes) : canvas_(canvas), textures_(budgetInBytes) {}

void PictureCache::prepare(const DrawList& list, const Transform& stageToWindow, Frame frame) {
    std::set<std::string> lacking;
    auto putOffBefore = std::exchange(framesPutOff_, {});
    for (const DrawItem& item : list) {
        if (!item.picture)
            continue;
        const std::size_t level = levelFor(*item.picture, stageToWindow * item.toStage);
        const std::string& file = item.picture->levels.at(level);
        if (textures_.find(file))
            continue;
        if (frame == Frame::moving && putOffBefore[file] < mostFramesPutOff && standIn(*item.picture, level))
            framesPutOff_[file] = putOffBefore[file] + 1;
        else
            lacking.insert(file);
    }
    if (!lacking.empty())
        load(lacking);
}

SDL_Texture* PictureCache::textureOf(const Picture& picture, const Transform& toWindow) {
    const std::size_t level = levelFor(picture, toWindow);
    const Texture* exact = textures_.find(picture.levels[level]);
    return (exact ? exact : standIn(picture, level))->get();
}

/// The coarsest level that still has a texel for every pixel, and that the GPU can hold.
std::size_t PictureCache::levelFor(const Picture& picture, const Transform& toWindow) const {
    const double pixelsPerTexel = toWindow.largestScale() * picture.rect.width / picture.width;
    const auto isTooFine = [&](std::size_t level) { return pixelsPerTexel * (2 << level) <= 1; };
    const auto isTooLarge = [&](std::size_t level) {
        return std::max(picture.width, picture.height) >> level >= canvas_.largestTexture();
    };
    std::size_t level = 0;
    while (level + 1 < picture.levels.size() && (isTooFine(level) || isTooLarge(level)))
        ++level;
    return level;
}

Texture* PictureCache::standIn(const Picture& picture, std::size_t level) {
    return level > 0 ? textures_.find(picture.levels[level - 1]) : nullptr;
}

void PictureCache::load(const std::set<std::string>& files) {
    Decoders decoders(files);
    for (const std::string& file : files) {
        const Image image = decoders.next();
        textures_.insert(file, canvas_.upload(image), image.bytes());
    }
}

} // namespace armavox
