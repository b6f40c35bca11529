// Display texts by key, and the one formatter for texts that come from the text table. Those texts can be
// downloaded, so a format is never trusted: a wrong type, a missing argument or "%n" shows the bare text, and
// arguments beyond what the format asks for are ignored.
#pragma once

#include <fmt/printf.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

/// The display text of a key; empty when it is missing.
std::string text(std::string_view key);

/// The checked formatter behind `format`: printf-style, never throwing.
std::string formatArgs(std::string_view pattern, fmt::printf_args args);

/// `ui::format("%d/%d", stamina, maximum)`.
template <class... Args>
std::string format(std::string_view pattern, const Args&... args)
{
    return formatArgs(pattern, fmt::make_printf_args(args...));
}

/// How a price of ten thousand and more is divided: the shops divide in double precision, the hero upgrade popups
/// in single precision, which rounds some halves the other way ("1.0" for 10500 where the shops show "1.1").
enum class Precision { Double, Single };

/// A price or amount as the game shows it: "%d" up to 9999; from 10000 on in ten-thousands followed by `unit`,
/// "%d%s" when whole, else with one decimal ("%.1lf%s").
std::string priceText(int64_t price, std::string_view unit, Precision precision = Precision::Double);
/// The same with the display text "wan" as the unit.
std::string priceText(int64_t price, Precision precision = Precision::Double);

/// The display text of a key used as a format: `ui::textf("jrygmcs", left, limit)`.
template <class... Args>
std::string textf(std::string_view key, const Args&... args)
{
    return format(text(key), args...);
}

}
