#pragma once

#include <string_view>

namespace armavox {

class Clip;

/// `path` is instance names joined by dots. It may begin with `gun` or `panel`, which name the present stage's.
Clip* findClip(const Clip& root, std::string_view path);
/// Throws, naming the first step of the path that is missing.
Clip& clipAt(const Clip& root, std::string_view path);

} // namespace armavox
