/*
 * Builds paths, gradients and blurred shadows with cairo, and combines them into two finishes, a
 * raised box and a bordered plate. Both finishes add paths and fill them, so they need a context
 * whose path is empty. softShadow paints the shape on an alpha mask as large as the canvas, blurs
 * the mask and lays the shadow colour through it. It has to run before the shape itself is
 * painted, or the shadow lands on top.
 */
#include "tools/packer/paint/Draw.h"

#include <cmath>

namespace packer {

void roundedRect(cairo_t* cr, const Box& box, double radius)
{
    double r = std::min(radius, std::min(box.w, box.h) / 2);
    double right = box.x + box.w, bottom = box.y + box.h;
    // Without a new sub-path cairo would draw a line from the current point to the first arc. The
    // straight sides need no calls, because cairo joins one arc to the next.
    cairo_new_sub_path(cr);
    cairo_arc(cr, right - r, box.y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, right - r, bottom - r, r, 0, M_PI / 2);
    cairo_arc(cr, box.x + r, bottom - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, box.x + r, box.y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void useVertical(cairo_t* cr, const Box& box, Colour top, Colour bottom)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, box.y, 0, box.y + box.h);
    top.stop(gradient, 0);
    bottom.stop(gradient, 1);
    cairo_set_source(cr, gradient);
    // The context holds its own reference to the pattern, so this gives up just the local one.
    cairo_pattern_destroy(gradient);
}

namespace {

// One box pass along rows (or columns) of one byte channel, with a running sum.
void boxPass(unsigned char* data, int width, int height, int stride, int step, int radius, bool alongRows)
{
    int lines = alongRows ? height : width;
    int length = alongRows ? width : height;
    std::vector<unsigned char> line(static_cast<std::size_t>(length));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> unsigned char& {
            std::size_t offset = alongRows ? static_cast<std::size_t>(l) * stride + static_cast<std::size_t>(i) * step
                                           : static_cast<std::size_t>(i) * stride + static_cast<std::size_t>(l) * step;
            return data[offset];
        };
        // The pass writes over its input, so the sums are taken from a copy of the line.
        for (int i = 0; i < length; ++i)
            line[static_cast<std::size_t>(i)] = at(i);
        int sum = 0;
        int window = 2 * radius + 1;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? line[static_cast<std::size_t>(i)] : 0;
        for (int i = 0; i < length; ++i) {
            at(i) = static_cast<unsigned char>(sum / window);
            int leaving = i - radius, entering = i + radius + 1;
            sum -= (leaving >= 0) ? line[static_cast<std::size_t>(leaving)] : 0;
            sum += (entering < length) ? line[static_cast<std::size_t>(entering)] : 0;
        }
    }
}

}

void blur(cairo_surface_t* surface, int radius)
{
    if (radius < 1)
        return;
    // Cairo may hold pending drawing, so it is flushed before the bytes are touched; marking the
    // surface dirty afterwards tells cairo that they changed.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    bool alphaOnly = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8;
    int channels = alphaOnly ? 1 : 4;
    // The passes add up, so one takes half the radius, but at least 1: a radius of 8 gives 4.
    int passRadius = std::max(1, radius / 2);
    for (int channel = 0; channel < channels; ++channel) {
        for (int pass = 0; pass < 3; ++pass) {
            boxPass(data + channel, width, height, stride, channels, passRadius, true);
            boxPass(data + channel, width, height, stride, channels, passRadius, false);
        }
    }
    cairo_surface_mark_dirty(surface);
}

void softShadow(Canvas& canvas, const std::function<void(cairo_t*)>& path, double radius, double dx, double dy,
                Colour colour)
{
    Surface mask = makeSurface(canvas.width(), canvas.height(), CAIRO_FORMAT_A8);
    {
        // This context starts without the canvas's transform, so `path` has to add its shape in
        // canvas pixels. The identity matrix below then lays the mask back pixel on pixel.
        Context cr(cairo_create(mask.get()));
        cairo_translate(cr.get(), dx, dy);
        path(cr.get());
        cairo_set_source_rgba(cr.get(), 0, 0, 0, 1);
        cairo_fill(cr.get());
    }
    blur(mask.get(), static_cast<int>(std::lround(radius)));
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    colour.use(cr);
    cairo_mask_surface(cr, mask.get(), 0, 0);
    cairo_restore(cr);
}

void raisedBox(cairo_t* cr, const Box& box, double radius, Colour colour, Colour rim, double rimWidth)
{
    // The rim is the outer rounded box; the body sits inside it.
    roundedRect(cr, box, radius);
    useVertical(cr, box, rim, rim.darker(0.18));
    cairo_fill(cr);

    Box body = box.inset(rimWidth);
    // Inner and outer corners share a centre, which keeps the rim evenly wide: radius 12 with a
    // rim of 3 gives 9.
    double bodyRadius = std::max(0.0, radius - rimWidth);
    roundedRect(cr, body, bodyRadius);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, body.y, 0, body.y + body.h);
    colour.lighter(0.22).stop(gradient, 0);
    colour.stop(gradient, 0.55);
    colour.darker(0.22).stop(gradient, 1);
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
    cairo_fill(cr);

    // A gloss over the upper half, clipped to the body.
    cairo_save(cr);
    roundedRect(cr, body, bodyRadius);
    cairo_clip(cr);
    Box gloss{body.x, body.y, body.w, body.h * 0.5};
    useVertical(cr, gloss, palette::kWhite.withAlpha(0.30), palette::kWhite.withAlpha(0.04));
    roundedRect(cr, gloss.inset(rimWidth * 0.5, 0), bodyRadius);
    cairo_fill(cr);
    // A darker lip along the bottom gives the body depth.
    Box lip{body.x, body.y + body.h - std::max(3.0, body.h * 0.06), body.w, body.h};
    cairo_set_source_rgba(cr, 0, 0, 0, 0.14);
    // The lip's box reaches far below the body and the clip cuts it to a strip, 6 pixels for a
    // body 100 high and 3 for a low one.
    cairo_rectangle(cr, lip.x, lip.y, lip.w, lip.h);
    cairo_fill(cr);
    cairo_restore(cr);
}

void plate(cairo_t* cr, const Box& box, double radius, Colour colour, Colour border, double borderWidth)
{
    // A stroke straddles its path, so the path moves in by half the border: with a border of 4 it
    // runs 2 inside the box and the stroke covers 0 to 4.
    Box inner = box.inset(borderWidth / 2);
    roundedRect(cr, inner, radius);
    useVertical(cr, inner, colour.lighter(0.10), colour.darker(0.18));
    cairo_fill_preserve(cr);
    border.use(cr);
    cairo_set_line_width(cr, borderWidth);
    cairo_stroke(cr);

    // A faint inner line keeps the border from looking flat.
    Box line = inner.inset(borderWidth);
    roundedRect(cr, line, std::max(0.0, radius - borderWidth));
    cairo_set_source_rgba(cr, 1, 1, 1, 0.10);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}
