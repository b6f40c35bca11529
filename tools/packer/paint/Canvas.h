// A picture to paint on with cairo, and its PNG bytes.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace packer {

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;

/// A new transparent surface; format CAIRO_FORMAT_ARGB32 unless told otherwise.
Surface makeSurface(int width, int height, cairo_format_t format = CAIRO_FORMAT_ARGB32);

class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* cr() const { return context_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }

    /// The picture as PNG bytes.
    std::string png() const;

private:
    int width_;
    int height_;
    Surface surface_;
    Context context_;
};

std::string pngOf(cairo_surface_t* surface);

}
