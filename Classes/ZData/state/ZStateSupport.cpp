/*
 * Supplies the player state's stateless helpers, plus ZFrameMs, whose carry links one frame to the
 * next. Number lists pass through splitText and then toInt, which narrows the result of toLong.
 */
#include "ZData/state/ZStateSupport.h"

#include "engine/core/Clock.h"

#include <cmath>

namespace zstate {

int64_t nowMs()
{
    return engine::wallClockMs();
}

std::vector<std::string> splitText(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    if (text.empty() || (text.size() == 1 && text[0] == separator))
        return pieces;
    // With ',' as separator, "1,,2," gives "1", "" and "2". In splitNumbers the empty piece
    // becomes 0, so later numbers keep their positions.
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    if (start < text.size())
        pieces.emplace_back(text.substr(start));
    return pieces;
}

std::vector<int32_t> splitNumbers(std::string_view text, char separator)
{
    std::vector<int32_t> numbers;
    for (const auto& piece : splitText(text, separator))
        numbers.push_back(toInt(piece));
    return numbers;
}

int64_t toLong(std::string_view text)
{
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r')))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    // Unsigned, so that too many digits wrap instead of overflowing a signed type, which would be
    // undefined.
    uint64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = value * 10 + static_cast<uint64_t>(text[at] - '0');
    return static_cast<int64_t>(negative ? 0 - value : value);
}

int32_t toInt(std::string_view text)
{
    return static_cast<int32_t>(toLong(text));
}

int heroColorFromGrade(int grade)
{
    if (grade >= 1 && grade <= 3)
        return 1;
    if (grade >= 4 && grade <= 7)
        return 2;
    if (grade >= 8 && grade <= 12)
        return 3;
    return grade == 13 ? 4 : 0;
}

int64_t ZFrameMs::advance(float dtSeconds)
{
    const double total = carry_ + static_cast<double>(dtSeconds) * 1000.0;
    // Frames of 16.7 ms return 16 and carry 0.7, then total 17.4, return 17 and carry 0.4.
    // Rounding down keeps the carry from going negative.
    const double whole = std::floor(total);
    carry_ = total - whole;
    return static_cast<int64_t>(whole);
}

}
