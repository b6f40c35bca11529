// Captions and emoji drawn with pango: the caption font with a dark outline, and colour emoji as icons.
#pragma once

#include "tools/packer/paint/Colour.h"
#include "tools/packer/paint/Draw.h"

#include <string>

namespace packer {

/// The family captions are set in. The font files are registered by the fonts source before any painting.
inline constexpr const char* kCaptionFamily = "WenQuanYi Micro Hei";

struct TextStyle {
    double size = 28; ///< pixels; shrunk to fit the width it is given
    bool bold = true;
    Colour fill = palette::kWhite;
    Colour fillBottom = palette::kWhite; ///< a vertical gradient when it differs from `fill`
    Colour outline = palette::kInk;
    double outlineWidth = 3; ///< 0 for none
    bool shadow = true;      ///< a soft dark shadow below
};

enum class Align { Left, Centre, Right };

/// Draws one line of text inside `box`, vertically centred. Returns the width it took.
double drawText(Canvas& canvas, const std::string& text, const TextStyle& style, const Box& box,
                Align align = Align::Centre);

/// Draws the emoji (any text in the colour emoji font) so that its ink fills a square of `size` centred at (cx, cy).
void drawEmoji(cairo_t* cr, const std::string& emoji, double cx, double cy, double size);

/// Fails with the reason when the text has glyphs no font here can draw.
bool canDraw(const std::string& text, bool emoji);

}
