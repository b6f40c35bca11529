/*
 * Turns a colour written as text into channels from 0 to 1, and shifts colours towards white or
 * black for gradients. parseColour looks among the palette names first and reads hex digits when
 * no name matches. Text that fits neither form gives nullopt, so the caller decides how to
 * complain.
 */
#include "tools/packer/paint/Colour.h"

#include <charconv>

namespace packer {

namespace {

struct Named {
    std::string_view name;
    Colour colour;
};

// The palette of the look: warm, saturated middles that gradients lighten above and darken below.
constexpr Named kPalette[] = {
    {"white", {1, 1, 1, 1}},          {"black", {0, 0, 0, 1}},           {"ink", palette::kInk},
    {"navy", palette::kNavy},         {"night", {0.09, 0.08, 0.19, 1}},  {"gold", palette::kGold},
    {"cream", {0.99, 0.94, 0.82, 1}}, {"orange", {0.96, 0.63, 0.18, 1}}, {"red", {0.84, 0.30, 0.28, 1}},
    {"green", {0.27, 0.68, 0.42, 1}}, {"lime", {0.40, 0.80, 0.25, 1}},   {"blue", {0.27, 0.47, 0.84, 1}},
    {"sky", {0.38, 0.69, 0.93, 1}},   {"teal", {0.16, 0.64, 0.66, 1}},   {"purple", {0.49, 0.33, 0.78, 1}},
    {"pink", {0.93, 0.45, 0.62, 1}},  {"brown", {0.55, 0.36, 0.22, 1}},  {"skin", {0.98, 0.82, 0.65, 1}},
    {"steel", {0.78, 0.82, 0.88, 1}}, {"plum", {0.24, 0.19, 0.33, 1}},   {"shadow", {0.05, 0.03, 0.12, 0.45}},
};

// Needs two readable characters in `text`. The check on `end` refuses a pair that is half hex:
// "4g" stops after the 4. "80" gives 128 / 255, about 0.5.
std::optional<double> hexByte(std::string_view text)
{
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + 2, value, 16);
    if (error != std::errc() || end != text.data() + 2)
        return std::nullopt;
    return value / 255.0;
}

}

Colour Colour::lighter(double amount) const
{
    // Moves a channel by a share of its distance to 1: 0.5 lightened by 0.2 gives 0.6.
    return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
}

Colour Colour::darker(double amount) const
{
    return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a};
}

std::optional<Colour> parseColour(std::string_view text)
{
    for (const Named& named : kPalette) {
        if (named.name == text)
            return named.colour;
    }
    if (text.size() != 7 && text.size() != 9)
        return std::nullopt;
    if (text[0] != '#')
        return std::nullopt;
    Colour colour;
    double* parts[] = {&colour.r, &colour.g, &colour.b, &colour.a};
    // Seven characters fill r, g and b and leave the alpha at its default of 1; nine fill the
    // alpha too.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        auto part = hexByte(text.substr(1 + i * 2, 2));
        if (!part)
            return std::nullopt;
        *parts[i] = *part;
    }
    return colour;
}

}
