// badge: a small round marker with a white ring, such as the red dot of something new, optionally with a number.
#include "tools/packer/paint/Draw.h"
#include "tools/packer/paint/Painter.h"
#include "tools/packer/paint/Text.h"

#include <cmath>

namespace packer {

namespace {

// Stacks a white disc with a shadow, a smaller coloured disc that leaves the white showing as a
// ring, and the text if there is one. The text is sized from the inner disc, so it shrinks with
// the picture.
void paint(Canvas& canvas, const Recipe& recipe)
{
    cairo_t* cr = canvas.cr();
    Box box = whole(canvas).inset(2);
    double radius = std::min(box.w, box.h) / 2;
    Colour colour = recipe.colour("color", parseColour("red").value());
    // The radius is half the shorter side, so a square picture gives a circle and an oblong one a
    // pill.
    auto circle = [&](cairo_t* target) { roundedRect(target, box, radius); };
    softShadow(canvas, circle, 2, 0, 1, Colour{0, 0, 0, 0.4});
    circle(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    // The ring is a sixth of the radius but at least 1.5 wide: radius 12 gives 2, radius 6 gives
    // 1.5.
    Box inner = box.inset(std::max(1.5, radius / 6));
    cairo_pattern_t* glow = cairo_pattern_create_radial(inner.cx() - inner.w * 0.15, inner.cy() - inner.h * 0.2, 0,
                                                        inner.cx(), inner.cy(), inner.w * 0.6);
    colour.lighter(0.4).stop(glow, 0);
    colour.darker(0.1).stop(glow, 1);
    roundedRect(cr, inner, radius);
    cairo_set_source(cr, glow);
    cairo_pattern_destroy(glow);
    cairo_fill(cr);
    std::string text = recipe.text("text");
    if (!text.empty()) {
        TextStyle style;
        style.size = inner.h * 0.72;
        style.outlineWidth = 1.5;
        style.outline = colour.darker(0.6);
        style.shadow = false;
        drawText(canvas, text, style, inner);
    }
}

const PainterRegistration kBadge{{"badge", {"color", "text"}, &paint}};

}

}
