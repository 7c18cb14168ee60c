#pragma once

#include "platform/display/Geometry.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace armavox {

/// A coarse map of where a picture is painted, for hit tests.
struct Coverage {
    int columns = 0;
    int rows = 0;
    std::vector<bool> painted; ///< row by row, over the picture's rectangle

    /// `across` and `down` are fractions of the picture's width and height.
    bool covers(double across, double down) const {
        if (across < 0 || across >= 1 || down < 0 || down >= 1 || painted.empty())
            return false;
        return painted[static_cast<int>(down * rows) * columns + static_cast<int>(across * columns)];
    }
};

/// A number that no picture made before in this run has had.
inline std::uint64_t newPictureSerial() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

/// One baked image, in straight alpha with its colour bled into the transparent pixels.
struct Picture {
    Rect rect;     ///< what the image spans, in the units of its clip
    int width = 0; ///< of level 0, in pixels
    int height = 0;
    std::vector<std::string>
        levels;         ///< paths of its files, finest first; each level is half the size of the one before
    int madeLevels = 0; ///< further levels, which are made from the last file as it is loaded
    Coverage coverage;
    /// Tells a picture made where one that has gone was from the one before, where its address does not.
    std::uint64_t serial = newPictureSerial();

    int levelCount() const { return static_cast<int>(levels.size()) + madeLevels; }
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend auto operator<=>(Colour, Colour) = default;
};

/// A text that code sets. It is centred vertically in its box and shrinks until it fits.
struct TextField {
    enum class Face { title, body, bodyBold };
    enum class Align { left, centre, right };

    Rect box;
    Face face = Face::body;
    double size = 20;
    Colour colour;
    Align align = Align::left;
    bool wraps = false;
    std::string text; ///< what it shows until code sets it
};

struct Symbol;

/// A child as its parent's art places it.
struct PlacedChild {
    std::string name; ///< empty for pictures and for groups that only the frames move
    const Symbol* symbol = nullptr;
    Pose pose;
    bool visible = true;
    bool takesInput = true;    ///< false: fingers pass through it and all its children
    std::vector<bool> shownOn; ///< one entry a frame of the parent; empty if it is on every frame
    std::vector<Pose> posedOn; ///< one entry a frame of the parent; empty if the frames do not move it
    std::string maskedBy;      ///< the name of a sibling mask, or empty
    /// Of `posedOn`, as `sizesPosed` chooses them: one pose for each size that readying it must know of.
    std::vector<Pose> sizedOn;
};

/// Of the poses on the frames that show a child, those at which its size turns back or a run of frames that show it
/// begins or ends, and enough between them that each frame's size is within a factor of two of the two chosen on either
/// side of it, so that every level of its pictures that a frame draws is one that some chosen pose draws. Each size
/// is chosen once; none are if the frames do not move it.
std::vector<Pose> sizesPosed(const std::vector<Pose>& posedOn, const std::vector<bool>& shownOn);

/// Immutable art. Any number of clips can be made from one symbol.
struct Symbol {
    struct Label {
        int frame = 1;
        std::string name;
    };

    std::string name; ///< the linkage name; empty for the insides of another symbol
    std::optional<Picture> picture;
    std::optional<TextField> textField;
    std::vector<Polygon> hitAreas;     ///< undrawn, and beneath the children
    std::optional<Rect> box;           ///< if set, what the clip measures, whatever it holds
    bool isMask = false;               ///< a mask is its `box`; it is neither drawn nor hit
    std::vector<PlacedChild> children; ///< bottom first

    int frames = 1;
    std::vector<Label> labels; ///< by rising frame; a name may repeat
    std::vector<int> stops;    ///< frames on which playing comes to rest
    bool plays = false;        ///< loops from its creation
};

} // namespace armavox
