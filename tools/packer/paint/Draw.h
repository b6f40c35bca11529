// Shapes, gradients and soft shadows that the painters share, so that every picture has the same finish.
#pragma once

#include "tools/packer/paint/Canvas.h"
#include "tools/packer/paint/Colour.h"

#include <functional>

namespace packer {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;

    Box inset(double by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
    Box inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
};

/// The whole canvas as a box.
inline Box whole(const Canvas& canvas)
{
    return {0, 0, static_cast<double>(canvas.width()), static_cast<double>(canvas.height())};
}

/// Adds a rounded rectangle to the path; the radius is capped at half the shorter side.
void roundedRect(cairo_t* cr, const Box& box, double radius);

/// A vertical gradient from `top` to `bottom` across the box, as the source.
void useVertical(cairo_t* cr, const Box& box, Colour top, Colour bottom);

/// Blurs an A8 or ARGB32 surface in place: three box passes, close to a gaussian of about `radius`.
void blur(cairo_surface_t* surface, int radius);

/// Paints a soft shadow of the shape that `path` adds, blurred by `radius` and moved by (dx, dy).
void softShadow(Canvas& canvas, const std::function<void(cairo_t*)>& path, double radius, double dx, double dy,
                Colour colour);

/// The raised finish of buttons and plates: a gradient body of `colour`, a light rim, a gloss on the upper half.
void raisedBox(cairo_t* cr, const Box& box, double radius, Colour colour, Colour rim, double rimWidth);

/// A dark, slightly see-through plate with a thin light border: panels, counters, name plates.
void plate(cairo_t* cr, const Box& box, double radius, Colour colour, Colour border, double borderWidth);

}
