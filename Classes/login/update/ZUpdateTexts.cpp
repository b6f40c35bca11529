/*
 * Builds the labels from formats that come in as data. formatOneFloat passes a format through
 * cleanFloatFormat, which checks and rebuilds it, and hands it to fmt only when exactly one
 * conversion was counted. The two progress labels use fixed formats, so they call fmt directly.
 */
#include "login/update/ZUpdateTexts.h"

#include "login/ZLoginText.h"

#include <fmt/printf.h>

#include <algorithm>
#include <optional>

namespace login {
namespace {

constexpr std::string_view kFlags = "-+ #0";
constexpr std::string_view kFloatConversions = "fFeEgGaA";

size_t skipDigits(std::string_view text, size_t at)
{
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    return at;
}

/// The format as fmt's printf takes it (without length letters), when its conversions are plain floating ones;
/// nothing otherwise. `conversions` counts them.
std::optional<std::string> cleanFloatFormat(std::string_view format, int& conversions)
{
    conversions = 0;
    std::string clean;
    size_t at = 0;
    while (at < format.size()) {
        const size_t mark = format.find('%', at);
        clean += format.substr(at, mark == std::string_view::npos ? std::string_view::npos : mark - at);
        if (mark == std::string_view::npos)
            break;
        at = mark + 1;
        // An escaped percent sign stays doubled because the result is itself a format, and it does
        // not count as a conversion.
        if (at < format.size() && format[at] == '%') {
            clean += "%%";
            ++at;
            continue;
        }
        const size_t specStart = at;
        while (at < format.size() && kFlags.find(format[at]) != std::string_view::npos)
            ++at;
        at = skipDigits(format, at);
        // Digits after the point may be missing, so "%.f" passes as well as "%.2f".
        if (at < format.size() && format[at] == '.')
            at = skipDigits(format, at + 1);
        const size_t specEnd = at;
        // "l" and "L" before a floating conversion change nothing of the value.
        if (at < format.size() && (format[at] == 'l' || format[at] == 'L'))
            ++at;
        // Whatever is not a floating conversion ends here, such as "%d", "%s", "%*f" or a lone "%"
        // at the end.
        if (at >= format.size() || kFloatConversions.find(format[at]) == std::string_view::npos)
            return std::nullopt;
        clean += '%';
        clean += format.substr(specStart, specEnd - specStart);
        clean += format[at];
        ++conversions;
        ++at;
    }
    return clean;
}

}

std::string formatOneFloat(std::string_view format, double value)
{
    int conversions = 0;
    const auto clean = cleanFloatFormat(format, conversions);
    if (!clean || conversions != 1)
        return std::string(format);
    // The scan does not limit width or precision, so a number too large for fmt throws here and
    // the caller gets the bare text.
    try {
        return fmt::sprintf(*clean, value);
    } catch (const fmt::format_error&) {
        return std::string(format);
    }
}

std::string downloadSizeText(std::string_view kilobyteFormat, std::string_view megabyteFormat, int64_t totalBytes)
{
    constexpr int64_t kMegabyte = 1 << 20;
    // Shifts round down: 500 bytes give 0 and are raised to 1, 1,048,576 bytes give 1024
    // kilobytes, and 2,621,440 bytes give 2 megabytes.
    const std::string text =
        totalBytes <= kMegabyte
            ? formatOneFloat(kilobyteFormat, static_cast<double>(std::max<int64_t>(totalBytes >> 10, 1)))
            : formatOneFloat(megabyteFormat, static_cast<double>(totalBytes >> 20));
    return cutAtCharacter(text, kQuestionBytes);
}

std::string resourceProgressText(std::string_view caption, double fraction)
{
    double percent = fraction * 100;
    if (percent <= 0)
        percent = 1;
    percent = std::min(percent, 100.0);
    return std::string(caption) + "(" + fmt::sprintf("%2.0f", percent) + "%)";
}

std::string packageProgressText(double fraction)
{
    // Unlike the resource label nothing is clamped, so a fraction of 0 gives "( 0%)".
    return fmt::sprintf("(%2.0f%%)", fraction * 100);
}

}
