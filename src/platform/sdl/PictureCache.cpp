#include "platform/sdl/PictureCache.h"

#include <SDL.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

namespace armavox {
namespace {

/// A little longer than a zoom takes.
constexpr int mostFramesPutOff = 15;
/// Larger pictures are decoded one at a time: a rifle, before it is cut out, takes some 40 MB.
constexpr int mostPixelsInParallel = 2'500'000;

/// Decodes on all cores, while the caller uploads those that are done.
class Decoders {
public:
    Decoders(const std::map<std::string, int>& files, const Canvas& canvas) : canvas_(canvas) {
        for (const auto& file : files)
            cutouts_.push_back(
                jobs_.emplace_back([this, &file] { return decode(file.first, file.second); }).get_future());
        // One alone is most often a small picture, done before a thread would have started.
        jobs_.size() == 1 ? work() : startThreads();
    }

    /// In the order of the files.
    Cutout next() { return cutouts_[taken_++].get(); }

private:
    void startThreads() {
        const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        while (threads_.size() < std::min(cores, jobs_.size()))
            threads_.emplace_back([this] {
                work();
                SDL_TLSCleanup(); // SDL frees its error text only for threads of its own making
            });
    }

    void work() {
        for (std::size_t job = started_++; job < jobs_.size(); job = started_++)
            std::exchange(jobs_[job], {})();
    }

    Cutout decode(const std::string& file, int pixels) {
        std::unique_lock turn(large_, std::defer_lock);
        if (pixels > mostPixelsInParallel)
            turn.lock();
        Image image = Image::load(file);
        return canvas_.paintsMeshes() ? Cutout::of(std::move(image), canvas_.largestTexture())
                                      : Cutout::whole(std::move(image));
    }

    const Canvas& canvas_;
    std::mutex large_;
    std::vector<std::packaged_task<Cutout()>> jobs_;
    std::vector<std::future<Cutout>> cutouts_;
    std::atomic<std::size_t> started_ = 0;
    std::size_t taken_ = 0;
    std::vector<std::jthread> threads_;
};

} // namespace

PictureCache::PictureCache(Canvas& canvas, std::size_t budgetInBytes) : canvas_(canvas), sprites_(budgetInBytes) {}

void PictureCache::prepare(const DrawList& list, const Transform& stageToWindow, Frame frame) {
    Files lacking;
    auto putOffBefore = std::exchange(framesPutOff_, {});
    for (const DrawItem& item : list) {
        if (!item.picture)
            continue;
        const std::size_t level = levelFor(*item.picture, stageToWindow * item.toStage);
        const std::string& file = item.picture->levels.at(level);
        if (sprites_.find(file))
            continue;
        if (frame == Frame::moving && putOffBefore[file] < mostFramesPutOff && standIn(*item.picture, level))
            framesPutOff_[file] = putOffBefore[file] + 1;
        else
            lacking.emplace(file, (item.picture->width >> level) * (item.picture->height >> level));
    }
    if (!lacking.empty())
        load(lacking);
}

const PictureCache::Sprite& PictureCache::spriteOf(const Picture& picture, const Transform& toWindow) {
    const std::size_t level = levelFor(picture, toWindow);
    const Sprite* exact = sprites_.find(picture.levels[level]);
    return exact ? *exact : *standIn(picture, level);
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

PictureCache::Sprite* PictureCache::standIn(const Picture& picture, std::size_t level) {
    return level > 0 ? sprites_.find(picture.levels[level - 1]) : nullptr;
}

void PictureCache::load(const Files& files) {
    std::size_t decodedBytes = 0;
    for (const auto& [file, pixels] : files)
        decodedBytes += pixels * sizeof(Image::Pixel);
    sprites_.makeRoomFor(decodedBytes);

    Decoders decoders(files, canvas_);
    for (const auto& [file, pixels] : files) {
        auto [image, mesh, opaque] = decoders.next();
        sprites_.insert(file, {canvas_.upload(image), std::move(mesh), opaque}, image.bytes());
    }
}

} // namespace armavox
