// Display texts by key, and the one formatter for texts that come from the text table. Those texts can be
// downloaded, so a format is never trusted: a wrong type, a missing argument or "%n" shows the bare text, and
// arguments beyond what the format asks for are ignored.
#pragma once

#include <fmt/printf.h>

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

/// The display text of a key used as a format: `ui::textf("jrygmcs", left, limit)`.
template <class... Args>
std::string textf(std::string_view key, const Args&... args)
{
    return format(text(key), args...);
}

}
