/*
 * Makes Cairo pictures and encodes them as PNG in memory. pngOf flushes the surface, turns its
 * premultiplied pixels into plain RGBA bytes, and hands pointers to those rows to encode, which
 * drives libpng. A libpng error ends inside encode and comes out as false, which pngOf turns into
 * an exception.
 */
#include "tools/packer/paint/Canvas.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace packer {

Surface makeSurface(int width, int height, cairo_format_t format)
{
    Surface surface(cairo_image_surface_create(format, width, height));
    // Cairo returns an error surface rather than null, so the status is what tells.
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

namespace {

/// Cairo's premultiplied native-endian ARGB as straight RGBA rows, undone as cairo's own writer undoes it.
std::vector<unsigned char> straightRgba(cairo_surface_t* surface, int width, int height)
{
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    // The loop below reads 32 bits a pixel with red, green and blue in the low 24, which holds for
    // these two formats.
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)
        throw std::runtime_error("only colour pictures are written as PNG");
    const bool hasAlpha = format == CAIRO_FORMAT_ARGB32;
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    unsigned char* out = rgba.data();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x, out += 4) {
            const std::uint32_t pixel = row[x];
            // The top byte of an RGB24 pixel is undefined, so it is not read as alpha.
            const unsigned alpha = hasAlpha ? pixel >> 24 : 255;
            // Also keeps the division below from dividing by zero.
            if (alpha == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                const unsigned value = (pixel >> (16 - 8 * c)) & 0xFF;
                // Rounded to the nearest: value 64 at alpha 128 gives (16320 + 64) / 128 = 128.
                out[c] = static_cast<unsigned char>(alpha == 255 ? value : (value * 255 + alpha / 2) / alpha);
            }
            out[3] = static_cast<unsigned char>(alpha);
        }
    }
    return rgba;
}

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// With a null flush function libpng would use its own, which takes the io pointer for a FILE.
void noFlush(png_structp) {}

/// False when libpng gave up. Only plain values live in this frame, since an error jumps out of it.
bool encode(std::string& bytes, unsigned char** rows, int width, int height)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // An error in a later libpng call returns here a second time with a non-zero value, and both
    // structs are freed. png and info are not changed between the two returns, so they still hold
    // their values.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &bytes, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The client decodes whole sheets while a screen opens. Rows predicted from the left or from above unfilter
    // several times faster than the other filters, and pack the painted pictures nearly as small.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}

std::string pngOf(cairo_surface_t* surface)
{
    // Cairo may hold back drawing until it is flushed, and the pixels are read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    std::vector<unsigned char> rgba = straightRgba(surface, width, height);
    // The rows point into rgba, which must stay alive and unresized until encode returns.
    std::vector<unsigned char*> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<std::size_t>(y)] =
            rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
    std::string bytes;
    // PNG has no empty pictures, so a zero size is refused before libpng sees it. Bytes left by a
    // failed encode are dropped with the throw.
    if (width <= 0 || height <= 0 || !encode(bytes, rows.data(), width, height))
        throw std::runtime_error("cannot encode a picture as PNG");
    return bytes;
}

}
