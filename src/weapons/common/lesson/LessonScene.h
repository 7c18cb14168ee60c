#pragma once

#include "platform/display/Clip.h"

namespace armavox {

/// A clip that a page means: the clip itself, or its path from the gun. "armavox" is the whole gun, and the page's
/// props are reached by their own names.
struct LessonPart {
    LessonPart(const char* path) : path(path) {}
    LessonPart(std::string path) : path(std::move(path)) {}
    LessonPart(Clip& clip) : clip(&clip) {}

    std::string path;
    Clip* clip = nullptr;
};

/// What the steps and cues of a page act on.
struct LessonScene {
    Clip& page;
    Clip& gun;
    /// Owns the tweens of the present pass.
    Scope& scope;

    /// Throws, naming it, if there is no such part.
    Clip& operator[](const LessonPart& part) const {
        if (part.clip)
            return *part.clip;
        if (part.path == "armavox") // whatever this lesson calls it
            return gun;
        Clip* beside = gun.find(part.path) ? nullptr : page.find(part.path);
        return beside ? *beside : gun[part.path];
    }
};

} // namespace armavox
