// Colours of the painters: "#rrggbb", "#rrggbbaa" or a name of the shared palette.
#pragma once

#include <cairo.h>

#include <optional>
#include <string_view>

namespace packer {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    /// Towards white or black by `amount` (0..1), keeping the alpha.
    Colour lighter(double amount) const;
    Colour darker(double amount) const;
    Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    void use(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
    void stop(cairo_pattern_t* pattern, double at) const { cairo_pattern_add_color_stop_rgba(pattern, at, r, g, b, a); }
};

std::optional<Colour> parseColour(std::string_view text);

namespace palette {
inline constexpr Colour kWhite{1, 1, 1, 1};
inline constexpr Colour kInk{0.10, 0.08, 0.18, 1};  // outlines of captions
inline constexpr Colour kNavy{0.13, 0.12, 0.27, 1}; // panels
inline constexpr Colour kGold{0.95, 0.77, 0.36, 1}; // borders of panels
}

}
