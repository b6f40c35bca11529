// spark: a small soft light for particles: a round glow, or a four-pointed star with a glow around it.
#include "tools/packer/paint/Draw.h"
#include "tools/packer/paint/Painter.h"

#include <cmath>

namespace packer {

namespace {

void glow(cairo_t* cr, const Box& box, Colour colour, double reach)
{
    cairo_pattern_t* light = cairo_pattern_create_radial(box.cx(), box.cy(), 0, box.cx(), box.cy(), box.w / 2 * reach);
    palette::kWhite.stop(light, 0);
    colour.withAlpha(0.75).stop(light, 0.3);
    colour.withAlpha(0).stop(light, 1);
    cairo_set_source(cr, light);
    // The context holds its own reference to the pattern, so ours can go before the paint.
    cairo_pattern_destroy(light);
    cairo_paint(cr);
}

void star(cairo_t* cr, const Box& box)
{
    double r = box.w / 2, waist = r * 0.16;
    cairo_move_to(cr, box.cx(), box.cy() - r);
    // Starts at the top tip, y down. Pass 0 has angle -90°, so it draws to the waist at -45° and
    // then to the right tip at 0°.
    for (int point = 0; point < 4; ++point) {
        double angle = -M_PI / 2 + point * M_PI / 2;
        double next = angle + M_PI / 2;
        double mid = angle + M_PI / 4;
        cairo_line_to(cr, box.cx() + std::cos(mid) * waist, box.cy() + std::sin(mid) * waist);
        cairo_line_to(cr, box.cx() + std::cos(next) * r, box.cy() + std::sin(next) * r);
    }
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

void paint(Canvas& canvas, const Recipe& recipe)
{
    Box box = whole(canvas);
    Colour colour = recipe.colour("color", palette::kGold);
    if (recipe.choice("shape", {"glow", "star"}) == "glow") {
        glow(canvas.cr(), box, colour, 1);
        return;
    }
    glow(canvas.cr(), box, colour, 0.55);
    star(canvas.cr(), box.inset(box.w * 0.04));
}

const PainterRegistration kSpark{{"spark", {"color", "shape"}, &paint}};

}

}
