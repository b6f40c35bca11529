// button: a raised, glossy button of one colour with a light rim, an emoji icon and a caption that says what it does.
#include "tools/packer/paint/Draw.h"
#include "tools/packer/paint/Painter.h"
#include "tools/packer/paint/Text.h"

namespace packer {

namespace {

// Draws the raised box first and then lays the icon and caption over it. Whether the other one is
// present decides the size and place of each, and the pressed state moves them along with the box.
void paint(Canvas& canvas, const Recipe& recipe)
{
    cairo_t* cr = canvas.cr();
    Colour colour = recipe.colour("color", parseColour("orange").value());
    bool pressed = recipe.flag("pressed");
    if (pressed)
        colour = colour.darker(0.12);
    const double sink = pressed ? 2 : 0;
    // The box keeps its size when pressed and only moves down by 2: the room below it shrinks from
    // 7 to 5, so both states fit a picture of the same size.
    Box box{3, 2 + sink, canvas.width() - 6.0, canvas.height() - 9.0};
    double radius = recipe.number("radius", std::min(18.0, box.h / 3));
    if (!pressed)
        softShadow(
            canvas, [&](cairo_t* target) { roundedRect(target, box, radius); }, 4, 0, 4, Colour{0, 0, 0, 0.5});
    raisedBox(cr, box, radius, colour, recipe.colour("rim", colour.lighter(0.62)), std::max(2.0, box.h / 30));

    std::string icon = recipe.text("icon");
    std::string caption = recipe.text("caption");
    Box inside = box.inset(box.h * 0.08);
    if (!icon.empty()) {
        double size = recipe.number("iconSize", caption.empty() ? inside.h * 0.8 : inside.h * 0.62);
        // With a caption, the icon takes the upper part: if inside is 100 high, an icon of 62
        // centred at 33 reaches down to 64, and the caption's line starts at 66.
        double cy = caption.empty() ? inside.cy() : inside.y + inside.h * 0.33;
        drawEmoji(cr, icon, inside.cx(), cy, size);
    }
    if (!caption.empty()) {
        TextStyle style;
        style.size = recipe.number("size", icon.empty() ? std::min(36.0, inside.h * 0.5) : inside.h * 0.26);
        style.outline = colour.darker(0.62);
        style.outlineWidth = std::max(2.0, style.size / 9);
        style.fillBottom = parseColour("cream").value();
        Box line = icon.empty() ? inside : Box{inside.x, inside.y + inside.h * 0.66, inside.w, inside.h * 0.34};
        drawText(canvas, caption, style, line);
    }
}

const PainterRegistration kButton{
    {"button", {"color", "rim", "pressed", "radius", "icon", "iconSize", "caption", "size"}, &paint}};

}

}
