// frame: only the rounded border of a box, for selection rings and highlights over other pictures.
#include "tools/packer/paint/Draw.h"
#include "tools/packer/paint/Painter.h"

namespace packer {

namespace {

// Strokes a rounded outline and leaves the middle of the canvas clear. With the glow flag, a
// blurred ring is laid down first so that the sharp border ends up on top of it.
void paint(Canvas& canvas, const Recipe& recipe)
{
    cairo_t* cr = canvas.cr();
    double width = recipe.number("width", 4);
    // A stroke lies half on each side of its path: a width of 4 gives an inset of 3, which leaves
    // 1 clear at the canvas edge.
    Box box = whole(canvas).inset(width / 2 + 1);
    double radius = recipe.number("radius", 14);
    Colour colour = recipe.colour("color", palette::kGold);
    if (recipe.flag("glow"))
        softShadow(
            canvas,
            [&](cairo_t* target) {
                roundedRect(target, box, radius);
                cairo_set_line_width(target, width * 2);
                cairo_stroke_preserve(target);
                // Under this rule the area within both outlines counts as outside, so a fill
                // covers just the band between them.
                cairo_set_fill_rule(target, CAIRO_FILL_RULE_EVEN_ODD);
                roundedRect(target, box.inset(width), radius - width);
            },
            4, 0, 0, colour.withAlpha(0.7));
    roundedRect(cr, box, radius);
    useVertical(cr, box, colour.lighter(0.3), colour.darker(0.15));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

const PainterRegistration kFrame{{"frame", {"color", "width", "radius", "glow"}, &paint}};

}

}
