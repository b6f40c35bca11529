#include "tools/packer/paint/Canvas.h"

#include <stdexcept>

namespace packer {

Surface makeSurface(int width, int height, cairo_format_t format)
{
    Surface surface(cairo_image_surface_create(format, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(fmt::format("cannot make a {} x {} picture", width, height));
    return surface;
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), surface_(makeSurface(width, height)), context_(cairo_create(surface_.get()))
{}

std::string Canvas::png() const
{
    return pngOf(surface_.get());
}

std::string pngOf(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    std::string bytes;
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface, append, &bytes) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode a picture as PNG");
    return bytes;
}

}
