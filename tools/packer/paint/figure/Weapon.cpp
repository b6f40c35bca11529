/*
 * Draws a sword, a bow and a staff upright on a canvas, mostly in proportion to its width and
 * height. Parts are painted from back to front, so a later one covers what it overlaps. Before
 * outline is called the part is filled with its path kept; the stroke in outline then clears the
 * path for the next shape. Filling without keeping the path would leave outline nothing to draw.
 */
#include "tools/packer/paint/figure/Weapon.h"

#include "tools/packer/paint/Draw.h"

#include <cmath>

namespace packer {

namespace {

constexpr Colour kOutline{0.10, 0.07, 0.16, 0.9};

void outline(cairo_t* cr, double width)
{
    kOutline.use(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

}

void drawSword(Canvas& canvas, Colour metal, Colour trim)
{
    cairo_t* cr = canvas.cr();
    Box box = whole(canvas);
    double cx = box.cx(), w = box.w;
    double tip = box.h * 0.02, guard = box.h * 0.64, gripEnd = box.h * 0.86;
    // On a canvas of 60 by 200 the blade is 20.4 wide, its tip is at 4, the guard at 128 and the
    // end of the grip at 172.
    double blade = w * 0.34;
    // Blade: a long point, lit on its left half.
    cairo_move_to(cr, cx, tip);
    cairo_line_to(cr, cx + blade / 2, tip + blade * 1.1);
    cairo_line_to(cr, cx + blade / 2, guard);
    cairo_line_to(cr, cx - blade / 2, guard);
    cairo_line_to(cr, cx - blade / 2, tip + blade * 1.1);
    cairo_close_path(cr);
    cairo_pattern_t* steel = cairo_pattern_create_linear(cx - blade / 2, 0, cx + blade / 2, 0);
    metal.lighter(0.7).stop(steel, 0);
    metal.lighter(0.3).stop(steel, 0.48);
    // This stop stands close behind the one at 0.48, so the light half meets the dark one in a
    // sharp ridge instead of a slow blend.
    metal.darker(0.25).stop(steel, 0.52);
    metal.darker(0.1).stop(steel, 1);
    cairo_set_source(cr, steel);
    cairo_pattern_destroy(steel);
    cairo_fill_preserve(cr);
    outline(cr, 2.5);
    // Fuller: a groove down the middle.
    cairo_move_to(cr, cx, tip + blade * 1.4);
    cairo_line_to(cr, cx, guard - 6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Cross-guard, grip and pommel.
    Box cross{cx - w * 0.46, guard - 3, w * 0.92, box.h * 0.05};
    roundedRect(cr, cross, cross.h / 2);
    useVertical(cr, cross, trim.lighter(0.4), trim.darker(0.3));
    cairo_fill_preserve(cr);
    outline(cr, 2);
    // The grip takes the room between the cross-guard and gripEnd: 135 to 172 on a canvas 200
    // high.
    Box grip{cx - w * 0.11, cross.y + cross.h, w * 0.22, gripEnd - cross.y - cross.h};
    cairo_rectangle(cr, grip.x, grip.y, grip.w, grip.h);
    useVertical(cr, grip, Colour{0.55, 0.33, 0.20, 1}, Colour{0.35, 0.20, 0.12, 1});
    cairo_fill_preserve(cr);
    outline(cr, 2);
    // The radius is a little larger than the drop of the centre, so the pommel overlaps the grip
    // by 2% of the width and no gap shows.
    cairo_arc(cr, cx, gripEnd + w * 0.12, w * 0.14, 0, 2 * M_PI);
    useVertical(cr, {0, gripEnd, w, w * 0.3}, trim.lighter(0.4), trim.darker(0.3));
    cairo_fill_preserve(cr);
    outline(cr, 2);
}

void drawBow(Canvas& canvas, Colour wood, Colour trim)
{
    cairo_t* cr = canvas.cr();
    Box box = whole(canvas).inset(4);
    double top = box.y, bottom = box.y + box.h, back = box.x + box.w * 0.78, string = box.x + box.w * 0.22;
    // The limbs bend away from the string.
    cairo_move_to(cr, string, top);
    // The curve covers three quarters of the way from the string to its control points. Controls
    // at 0.98 of the box's width therefore bring the bend to 0.79, close to `back`, where the grip
    // goes.
    cairo_curve_to(cr, back + box.w * 0.2, top + box.h * 0.25, back + box.w * 0.2, bottom - box.h * 0.25, string,
                   bottom);
    kOutline.use(cr);
    cairo_set_line_width(cr, box.w * 0.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    useVertical(cr, box, wood.lighter(0.3), wood.darker(0.2));
    // The path is stroked a second time, narrower and in wood, which leaves a dark rim of 3.5
    // pixels on either side when the box is 100 wide.
    cairo_set_line_width(cr, box.w * 0.13);
    cairo_stroke(cr);
    cairo_move_to(cr, string, top);
    cairo_line_to(cr, string, bottom);
    cairo_set_source_rgba(cr, 0.95, 0.93, 0.85, 0.95);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // A wrapped grip at the middle.
    Box grip{back - box.w * 0.02, box.cy() - box.h * 0.07, box.w * 0.26, box.h * 0.14};
    roundedRect(cr, grip, 4);
    useVertical(cr, grip, trim.lighter(0.3), trim.darker(0.3));
    cairo_fill_preserve(cr);
    outline(cr, 2);
}

void drawStaff(Canvas& canvas, Colour wood, Colour gem)
{
    cairo_t* cr = canvas.cr();
    Box box = whole(canvas);
    double cx = box.cx(), w = box.w;
    // The head is sized by the width alone, so a taller canvas lengthens just the shaft.
    double top = w * 0.55;
    Box shaft{cx - w * 0.1, top, w * 0.2, box.h - top - 2};
    roundedRect(cr, shaft, shaft.w / 2);
    cairo_pattern_t* grain = cairo_pattern_create_linear(shaft.x, 0, shaft.x + shaft.w, 0);
    wood.lighter(0.35).stop(grain, 0);
    wood.darker(0.25).stop(grain, 1);
    cairo_set_source(cr, grain);
    cairo_pattern_destroy(grain);
    cairo_fill_preserve(cr);
    outline(cr, 2);
    // A glowing star at the head.
    double r = w * 0.42, cy = top - r * 0.1;
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * 1.2);
    gem.withAlpha(0.7).stop(glow, 0);
    gem.withAlpha(0).stop(glow, 1);
    cairo_set_source(cr, glow);
    cairo_pattern_destroy(glow);
    cairo_arc(cr, cx, cy, r * 1.2, 0, 2 * M_PI);
    cairo_fill(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up, alternate between a long and a short
        // reach and make five tips. The first line_to acts as a move_to, because filling the glow
        // has cleared the path.
        double angle = -M_PI / 2 + i * M_PI / 5;
        double reach = i % 2 == 0 ? r * 0.8 : r * 0.36;
        cairo_line_to(cr, cx + std::cos(angle) * reach, cy + std::sin(angle) * reach);
    }
    cairo_close_path(cr);
    useVertical(cr, {0, cy - r, w, 2 * r}, gem.lighter(0.6), gem.darker(0.1));
    cairo_fill_preserve(cr);
    outline(cr, 2);
}

}
