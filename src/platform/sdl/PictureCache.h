#pragma once

#include "platform/display/DrawList.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/FrameCache.h"

#include <set>

namespace armavox {

/// The textures of baked pictures, each loaded when it is first shown and only at the level that its scale needs.
class PictureCache {
public:
    /// A picture that shrinks may make do with the next finer level for a moment, so that a zoom does not load every
    /// level on its way. A still has no moment to wait.
    enum class Frame { moving, still };

    PictureCache(Canvas& canvas, std::size_t budgetInBytes);

    /// Loads, all at once, what this frame lacks.
    void prepare(const DrawList& list, const Transform& stageToWindow, Frame frame);
    /// For a picture that was prepared with this transform.
    SDL_Texture* textureOf(const Picture& picture, const Transform& toWindow);
    void endFrame() { textures_.endFrame(); }
    std::size_t bytes() const { return textures_.cost(); }

private:
    std::size_t levelFor(const Picture& picture, const Transform& toWindow) const;
    Texture* standIn(const Picture& picture, std::size_t level);
    void load(const std::set<std::string>& files);

    Canvas& canvas_;
    FrameCache<std::string, Texture> textures_;
    std::map<std::string, int> framesPutOff_;
};

} // namespace armavox
