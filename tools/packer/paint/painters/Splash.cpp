// splash: the studio screen that opens the game: a sky gradient with a soft glow, a large emoji crest and the
// game's title with a line below it; as a strip, a shop's banner with a small crest beside its title.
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

TextStyle titleStyle(const Recipe& recipe, double size)
{
    TextStyle title;
    title.size = recipe.number("size", size);
    title.fill = recipe.colour("titleColor", palette::kWhite);
    title.fillBottom = recipe.colour("titleTo", title.fill);
    title.outlineWidth = title.size / 14;
    return title;
}

// A strip: a wide banner whose screen writes its own values along the lower half, so the crest and the title keep to
// the upper band, the crest at the left end.
void paintStrip(Canvas& canvas, const Recipe& recipe, const Box& box)
{
    cairo_t* cr = canvas.cr();
    const double band = box.h * 0.46;
    glow(cr, box.cx(), band / 2, box.w * 0.4, recipe.colour("glow", palette::kGold));
    const std::string emoji = recipe.text("emoji");
    if (!emoji.empty())
        drawEmoji(cr, emoji, box.x + band * 0.8, box.y + band / 2 + 2, band * 0.86);
    const TextStyle title = titleStyle(recipe, band * 0.7);
    drawText(canvas, recipe.text("title"), title, {box.x + band * 1.6, box.y + 2, box.w - band * 3.2, band});
}

void paint(Canvas& canvas, const Recipe& recipe)
{
    cairo_t* cr = canvas.cr();
    const Box box = whole(canvas);
    useVertical(cr, box, recipe.colour("color", palette::kInk), recipe.colour("to", palette::kInk));
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_fill(cr);
    if (recipe.flag("strip")) {
        paintStrip(canvas, recipe, box);
        return;
    }
    const double crestY = box.h * 0.36;
    glow(cr, box.cx(), crestY, box.w * 0.55, recipe.colour("glow", palette::kGold));
    const std::string emoji = recipe.text("emoji");
    if (!emoji.empty())
        drawEmoji(cr, emoji, box.cx(), crestY, box.w * 0.34);
    const TextStyle title = titleStyle(recipe, box.w * 0.13);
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
     {"color", "to", "glow", "emoji", "title", "titleColor", "titleTo", "size", "line", "lineColor", "strip"},
     &paint}};

}

}
