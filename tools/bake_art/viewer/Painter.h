#pragma once

#include "bake_art/pictures/Canvas.h"
#include "platform/display/DrawList.h"

#include <filesystem>

namespace armavox {

/// Paints with cairo what the app paints with the graphics card.
class Painter {
public:
    /// `region` of the stage fills a sheet that is `width` pixels wide.
    Painter(const Rect& region, int width);

    /// Goes beneath all that is painted so far.
    void fill(Colour colour);
    void draw(const DrawItem& item);
    /// Turns all that is painted so far black, less its shadows and glows.
    void blacken();

    /// Notes over the picture, in stage units; they are as thick and as large at any zoom.
    void outline(const Polygon& polygon, Colour colour);
    void cross(Point at, Colour colour);
    void caption(const std::string& text, Point at, Colour colour);

    void save(const std::filesystem::path& png) const;

private:
    void drawPicture(const Picture& picture, double pixelsPerUnit, double alpha);
    void trace(const Polygon& polygon);

    Transform toPixels_;
    Image sheet_;
    Canvas canvas_;
};

} // namespace armavox
