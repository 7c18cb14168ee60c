#pragma once

#include "platform/display/ArtLibrary.h"
#include "platform/display/Clip.h"

namespace armavox {

/// The way a finger goes, straight or bowed.
struct CuePath {
    Point from;
    Point to;
    double bend = 0;

    /// `share` is 0 at the start and 1 at the end.
    Point at(double share) const;
    /// A unit vector.
    Point heading(double share) const;
    double length() const;
};

/// A dotted trail that ends in an arrowhead, a little beyond the end of a path so that the fingertip never hides it.
class CueArrow : public Clip {
public:
    explicit CueArrow(ArtLibrary& art);

    void layAlong(const CuePath& path);

private:
    std::vector<Clip*> dots_;
    Clip& head_;
};

} // namespace armavox
