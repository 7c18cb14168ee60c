#pragma once

#include "platform/display/Clip.h"
#include "platform/display/DrawList.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

namespace armavox {

/// Each picture that the trees may show, by the scale at which they hold it: the scale chooses the level loaded.
using SizedPictures = std::multimap<const Picture*, double>;

inline SizedPictures sizedPictures(std::initializer_list<const Clip*> roots) {
    DrawList list;
    for (const Clip* root : roots)
        collectPictures(*root, list);
    SizedPictures pictures;
    for (const DrawItem& item : list)
        pictures.emplace(item.picture, item.toStage.largestScale());
    return pictures;
}

/// Whether the picture is held at this scale, give or take a hundredth.
inline bool holds(const SizedPictures& pictures, const Picture* picture, double scale) {
    const auto [first, last] = pictures.equal_range(picture);
    return std::any_of(first, last, [scale](const auto& held) { return std::abs(held.second / scale - 1) < 0.01; });
}

} // namespace armavox
