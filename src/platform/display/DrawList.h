#pragma once

#include "platform/display/Symbol.h"

#include <optional>
#include <string_view>
#include <vector>

namespace armavox {

class Clip;

/// The design stage, which is scaled evenly into the window and letterboxed.
inline constexpr double stageWidth = 1024;
inline constexpr double stageHeight = 600;

/// One picture or one text. It points into the display tree, and holds until the tree next changes.
struct DrawItem {
    const Picture* picture = nullptr;
    const TextField* textField = nullptr; ///< set where `picture` is not
    std::string_view text;
    std::optional<std::size_t> caret; ///< byte offset into `text`

    Transform toStage; ///< from the units of the picture's rectangle or the field's box
    double alpha = 1;
    /// If masks cut the item: the convex piece that is left, in the same units. Otherwise empty.
    Polygon outline;
};

/// Bottom first.
using DrawList = std::vector<DrawItem>;

/// Replaces the contents of `list` by what `root` shows. What lies wholly outside `view` is left out.
void buildDrawList(const Clip& root, DrawList& list, const Rect& view = {0, 0, stageWidth, stageHeight});
/// The sizes at which `collectPictures` gives a child that its parent's frames move: the one it has now, or also each
/// that those frames will give it.
enum class FrameSizes { present, all };

/// Adds to `list` every picture below `root` that it may come to show, at the place it has now: hidden, faded out, on
/// another frame or off the stage alike, so that they can be made ready before they are shown. At all sizes, those
/// shown now come first, in the order drawn, so that what a screen opens with is readied before what it may show later;
/// at their present sizes, the pictures come in the order of the tree.
void collectPictures(const Clip& root, DrawList& list, FrameSizes sizes = FrameSizes::all);

/// Adds to `list` every text below `root` that is shown, however faint, at the place it has now: what a screen about to
/// open will letter first.
void collectTexts(const Clip& root, DrawList& list);

/// As `buildDrawList` over the stage, and adds to `pictures` what `collectPictures` at present sizes would, in the
/// same walk of the tree: a frame draws hundreds of clips, and expects the pictures of all of them.
void buildDrawList(const Clip& root, DrawList& list, DrawList& pictures);

} // namespace armavox
