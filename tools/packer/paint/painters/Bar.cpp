// bar: a value bar's track (a dark recessed groove) or its fill (a glossy colour), of the same size so that the fill
// can be cut over the track.
#include "tools/packer/paint/Draw.h"
#include "tools/packer/paint/Painter.h"

namespace packer {

namespace {

void track(Canvas& canvas, const Box& box, const Recipe& recipe)
{
    cairo_t* cr = canvas.cr();
    double radius = box.h / 2;
    roundedRect(cr, box, radius);
    useVertical(cr, box, Colour{0.06, 0.05, 0.13, 1}, Colour{0.14, 0.12, 0.26, 1});
    cairo_fill_preserve(cr);
    recipe.colour("border", Colour{0.40, 0.38, 0.58, 1}).use(cr);
    cairo_set_line_width(cr, std::max(1.5, box.h / 9));
    cairo_stroke(cr);
    // The groove's upper edge is in shade.
    cairo_save(cr);
    roundedRect(cr, box, radius);
    cairo_clip(cr);
    useVertical(cr, {box.x, box.y, box.w, box.h * 0.4}, Colour{0, 0, 0, 0.45}, Colour{0, 0, 0, 0});
    cairo_rectangle(cr, box.x, box.y, box.w, box.h * 0.4);
    cairo_fill(cr);
    cairo_restore(cr);
}

void fill(Canvas& canvas, const Box& box, const Recipe& recipe)
{
    cairo_t* cr = canvas.cr();
    Colour colour = recipe.colour("color", parseColour("green").value());
    // The fill sits inside the track's border.
    Box inner = box.inset(std::max(2.0, box.h / 6));
    double radius = inner.h / 2;
    roundedRect(cr, inner, radius);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, inner.y, 0, inner.y + inner.h);
    colour.lighter(0.35).stop(gradient, 0);
    colour.stop(gradient, 0.5);
    colour.darker(0.25).stop(gradient, 1);
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
    cairo_fill(cr);
    Box shine{inner.x + radius * 0.6, inner.y + inner.h * 0.14, inner.w - radius * 1.2, inner.h * 0.3};
    roundedRect(cr, shine, shine.h / 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.38);
    cairo_fill(cr);
}

void paint(Canvas& canvas, const Recipe& recipe)
{
    Box box = whole(canvas).inset(1);
    if (recipe.choice("part", {"track", "fill"}) == "track") {
        track(canvas, box, recipe);
        return;
    }
    // A bar that shows only the middle of its fill picture has that picture's fill leave the rest clear, this
    // percent of the width at each end: empty, the bar then shows none of the fill, and full, all of it.
    const double clear = box.w * recipe.number("ends", 0) / 100;
    fill(canvas, box.inset(clear, 0), recipe);
}

const PainterRegistration kBar{{"bar", {"part", "color", "border", "ends"}, &paint, nullptr, false}};

}

}
