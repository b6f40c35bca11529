// splash: the studio screen that opens the game: a sky gradient with a soft glow, a large emoji crest and the
// game's title with a line below it.
#include "tools/packer/paint/Draw.h"
#include "tools/packer/paint/Painter.h"
#include "tools/packer/paint/Text.h"

namespace packer {

namespace {

void glow(cairo_t* cr, double cx, double cy, double radius, Colour colour)
{
    cairo_pattern_t* light = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(light, 0, colour.r, colour.g, colour.b, 0.55);
    cairo_pattern_add_color_stop_rgba(light, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, light);
    cairo_arc(cr, cx, cy, radius, 0, 6.2832);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
}

void paint(Canvas& canvas, const Recipe& recipe)
{
    cairo_t* cr = canvas.cr();
    const Box box = whole(canvas);
    useVertical(cr, box, recipe.colour("color", palette::kInk), recipe.colour("to", palette::kInk));
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_fill(cr);
    const double crestY = box.h * 0.36;
    glow(cr, box.cx(), crestY, box.w * 0.55, recipe.colour("glow", palette::kGold));
    const std::string emoji = recipe.text("emoji");
    if (!emoji.empty())
        drawEmoji(cr, emoji, box.cx(), crestY, box.w * 0.34);
    TextStyle title;
    title.size = recipe.number("size", box.w * 0.13);
    title.fill = recipe.colour("titleColor", palette::kWhite);
    title.fillBottom = recipe.colour("titleTo", title.fill);
    title.outlineWidth = title.size / 14;
    const double titleY = crestY + box.w * 0.28;
    drawText(canvas, recipe.text("title"), title, {box.x + 20, titleY, box.w - 40, title.size * 1.4});
    TextStyle line = title;
    line.size = title.size * 0.36;
    line.bold = false;
    line.fill = line.fillBottom = recipe.colour("lineColor", palette::kWhite);
    line.outlineWidth = 0;
    drawText(canvas, recipe.text("line"), line, {box.x + 20, titleY + title.size * 1.5, box.w - 40, line.size * 1.6});
}

const PainterRegistration kSplash{
    {"splash",
     {"color", "to", "glow", "emoji", "title", "titleColor", "titleTo", "size", "line", "lineColor"},
     &paint}};

}

}
