// part: one piece of a figure for the shared rig: a head (an emoji), a body, an arm, a leg or a weapon, in the
// rig's flat, outlined style.
#include "tools/packer/paint/Draw.h"
#include "tools/packer/paint/Painter.h"
#include "tools/packer/paint/Text.h"
#include "tools/packer/paint/figure/Weapon.h"

#include <cmath>

namespace packer {

namespace {

// Draws one piece of a figure per picture: paint picks the function by kind, and each piece fills
// the canvas it is given. Heads without an emoji, bodies and limbs share fillAndOutline, which
// gives them the same light from the upper left and the same dark line. Parts are layered by
// drawing order, so cloth comes before the hand or boot that covers its end. Weapons are handed on
// to their own drawing functions with the colours already chosen.
constexpr Colour kOutline{0.10, 0.07, 0.16, 0.92};

// Works on the path the caller has just built, and uses it up. The box does not shape anything; it
// only places the light, so it should match the path's bounds. The outline's colour, width and
// round joins stay set on the context afterwards.
void fillAndOutline(cairo_t* cr, const Box& box, Colour colour, double width)
{
    cairo_pattern_t* light =
        cairo_pattern_create_radial(box.x + box.w * 0.35, box.y + box.h * 0.25, 0, box.cx(), box.cy(), box.h * 0.8);
    colour.lighter(0.28).stop(light, 0);
    colour.stop(light, 0.5);
    colour.darker(0.28).stop(light, 1);
    cairo_set_source(cr, light);
    cairo_pattern_destroy(light);
    // The path must survive the fill because the stroke follows it. The line lies half outside the
    // path, so callers inset their box: a width of 3.5 needs 1.75 of room, and paintedHead leaves
    // 4.
    cairo_fill_preserve(cr);
    kOutline.use(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A painted face for figures that no emoji suits: a round head of one colour with eyes and a grin.
void paintedHead(Canvas& canvas, const Recipe& recipe)
{
    cairo_t* cr = canvas.cr();
    Box box = whole(canvas).inset(4);
    Colour colour = recipe.colour("color", parseColour("green").value());
    double r = std::min(box.w, box.h) / 2;
    cairo_arc(cr, box.cx(), box.cy(), r, 0, 2 * M_PI);
    fillAndOutline(cr, box, colour, 3.5);
    // The side mirrors the eyes about the middle, and also pushes each pupil slightly outwards
    // from the centre of its eye.
    for (double side : {-1.0, 1.0}) {
        double ex = box.cx() + side * r * 0.36, ey = box.cy() - r * 0.12;
        cairo_arc(cr, ex, ey, r * 0.2, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill_preserve(cr);
        kOutline.use(cr);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_arc(cr, ex + side * r * 0.04, ey + r * 0.04, r * 0.1, 0, 2 * M_PI);
        kOutline.use(cr);
        cairo_fill(cr);
    }
    // Angles run clockwise on the canvas because y points down, so going from 0.15 to 0.85 of pi
    // passes through the bottom and the mouth curves into a grin.
    cairo_arc(cr, box.cx(), box.cy() + r * 0.22, r * 0.34, 0.15 * M_PI, 0.85 * M_PI);
    kOutline.use(cr);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void head(Canvas& canvas, const Recipe& recipe)
{
    Box box = whole(canvas);
    std::string emoji = recipe.text("emoji");
    if (emoji.empty())
        return paintedHead(canvas, recipe);
    drawEmoji(canvas.cr(), emoji, box.cx(), box.cy(), std::min(box.w, box.h) * 0.96);
}

void body(Canvas& canvas, const Recipe& recipe)
{
    cairo_t* cr = canvas.cr();
    Box box = whole(canvas).inset(3);
    Colour colour = recipe.colour("color", parseColour("red").value());
    Colour trim = recipe.colour("trim", palette::kGold);
    // A tunic: round shoulders, a little wider at the hem.
    double r = box.w * 0.3;
    cairo_move_to(cr, box.x + r, box.y);
    cairo_line_to(cr, box.x + box.w - r, box.y);
    cairo_curve_to(cr, box.x + box.w, box.y, box.x + box.w, box.y + r * 0.6, box.x + box.w, box.y + r);
    cairo_line_to(cr, box.x + box.w, box.y + box.h - 8);
    cairo_curve_to(cr, box.x + box.w, box.y + box.h, box.x + box.w - 8, box.y + box.h, box.x + box.w - 10,
                   box.y + box.h);
    cairo_line_to(cr, box.x + 10, box.y + box.h);
    cairo_curve_to(cr, box.x + 8, box.y + box.h, box.x, box.y + box.h, box.x, box.y + box.h - 8);
    cairo_line_to(cr, box.x, box.y + r);
    cairo_curve_to(cr, box.x, box.y + r * 0.6, box.x, box.y, box.x + r, box.y);
    cairo_close_path(cr);
    fillAndOutline(cr, box, colour, 3);

    // Collar, belt and buckle.
    cairo_arc(cr, box.cx(), box.y, box.w * 0.2, 0, M_PI);
    colour.darker(0.35).use(cr);
    cairo_fill(cr);
    // The belt is inset by 1.5, half the tunic's outline of 3, so its ends meet the inner edge of
    // that line.
    Box belt{box.x + 1.5, box.y + box.h * 0.66, box.w - 3, box.h * 0.12};
    cairo_rectangle(cr, belt.x, belt.y, belt.w, belt.h);
    useVertical(cr, belt, trim.lighter(0.35), trim.darker(0.25));
    cairo_fill_preserve(cr);
    kOutline.use(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Centred on the belt and 2 taller on each side: a belt 10 high gets a buckle 14 by 14.
    Box buckle = Box{belt.cx() - belt.h * 0.7, belt.y - 2, belt.h * 1.4, belt.h + 4};
    roundedRect(cr, buckle, 3);
    useVertical(cr, buckle, trim.lighter(0.6), trim.darker(0.1));
    cairo_fill_preserve(cr);
    kOutline.use(cr);
    cairo_stroke(cr);
}

// A limb: a sleeve or trouser leg with a hand or a boot at its end.
void limb(Canvas& canvas, const Recipe& recipe, bool arm)
{
    cairo_t* cr = canvas.cr();
    Box box = whole(canvas).inset(3);
    Colour colour = recipe.colour("color", arm ? parseColour("red").value() : Colour{0.23, 0.19, 0.32, 1});
    double endHeight = arm ? box.w * 0.95 : box.h * 0.32;
    // The cloth stops short of the bottom by only 0.55 of the end piece, so the two overlap and no
    // gap shows. For a leg 100 high the boot is 32 high and starts at 68, while the cloth runs
    // down to 82.4.
    Box cloth{box.x, box.y, box.w, box.h - endHeight * 0.55};
    roundedRect(cr, cloth, box.w * 0.45);
    fillAndOutline(cr, cloth, colour, 3);
    if (arm) {
        double r = box.w * 0.48;
        cairo_arc(cr, box.cx(), box.y + box.h - r, r, 0, 2 * M_PI);
        fillAndOutline(cr, {box.cx() - r, box.y + box.h - 2 * r, 2 * r, 2 * r},
                       recipe.colour("skin", parseColour("skin").value()), 2.5);
        return;
    }
    // The boot is 1 wider than the leg on each side. With half of its outline that makes 2.5,
    // still within the inset of 3.
    Box boot{box.x - 1, box.y + box.h - endHeight, box.w + 2, endHeight};
    roundedRect(cr, boot, box.w * 0.35);
    fillAndOutline(cr, boot, recipe.colour("boot", Colour{0.30, 0.20, 0.16, 1}), 3);
}

// The trim is also the default for the staff's gem, so a staff with only a trim set gets a gem of
// that colour.
void weapon(Canvas& canvas, const Recipe& recipe)
{
    std::string kind = recipe.choice("weapon", {"sword", "bow", "staff"});
    Colour trim = recipe.colour("trim", palette::kGold);
    if (kind == "sword")
        drawSword(canvas, recipe.colour("color", parseColour("steel").value()), trim);
    else if (kind == "bow")
        drawBow(canvas, recipe.colour("color", parseColour("brown").value()), trim);
    else
        drawStaff(canvas, recipe.colour("color", parseColour("brown").value()), recipe.colour("gem", trim));
}

void paint(Canvas& canvas, const Recipe& recipe)
{
    std::string kind = recipe.choice("kind", {"head", "body", "arm", "leg", "weapon"});
    if (kind == "head")
        head(canvas, recipe);
    else if (kind == "body")
        body(canvas, recipe);
    else if (kind == "arm" || kind == "leg")
        limb(canvas, recipe, kind == "arm");
    else
        weapon(canvas, recipe);
}

const PainterRegistration kPart{{"part", {"kind", "emoji", "color", "trim", "skin", "boot", "weapon", "gem"}, &paint}};

}

}
