#pragma once

#include "bake_art/pictures/Image.h"

#include <bit>
#include <cairo.h>
#include <memory>

namespace armavox {

static_assert(std::endian::native == std::endian::little, "Pixel must be laid out as cairo's ARGB32");

/// Lends an image to cairo, to be drawn on or from, for as long as it lives.
class Canvas {
public:
    explicit Canvas(Image& image)
        : surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                       CAIRO_FORMAT_ARGB32, image.width, image.height,
                                                       image.width * static_cast<int>(sizeof(Pixel))),
                   cairo_surface_destroy),
          pen_(cairo_create(surface_.get()), cairo_destroy) {}

    cairo_surface_t* surface() const { return surface_.get(); }
    cairo_t* pen() const { return pen_.get(); }

private:
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> pen_;
};

} // namespace armavox
