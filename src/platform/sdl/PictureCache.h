#pragma once

#include "platform/display/DrawList.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/FrameCache.h"

#include <map>

namespace armavox {

/// The textures of baked pictures, each loaded when it is first shown and only at the level that its scale needs.
class PictureCache {
public:
    /// A picture that shrinks may make do with the next finer level for a moment, so that a zoom does not load every
    /// level on its way. A still has no moment to wait.
    enum class Frame { moving, still };

    struct Sprite {
        Texture texture;
        Mesh mesh;
        bool opaque = false;
    };

    PictureCache(Canvas& canvas, std::size_t budgetInBytes);

    /// Loads, all at once, what this frame lacks.
    void prepare(const DrawList& list, const Transform& stageToWindow, Frame frame);
    /// For a picture that was prepared with this transform.
    const Sprite& spriteOf(const Picture& picture, const Transform& toWindow);
    void endFrame() { sprites_.endFrame(); }
    std::size_t bytes() const { return sprites_.cost(); }

private:
    /// With the number of pixels in each.
    using Files = std::map<std::string, int>;

    std::size_t levelFor(const Picture& picture, const Transform& toWindow) const;
    Sprite* standIn(const Picture& picture, std::size_t level);
    void load(const Files& files);

    Canvas& canvas_;
    FrameCache<std::string, Sprite> sprites_;
    std::map<std::string, int> framesPutOff_;
};

} // namespace armavox
