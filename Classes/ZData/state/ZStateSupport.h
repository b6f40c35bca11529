// Small rules that the player's state shares: the client clock, splitting texts, safe list reads and frame time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zstate {

/// Wall-clock milliseconds of the client, as a 64-bit count.
int64_t nowMs();

/// Splits a text at a one-character separator: empty pieces between separators are kept, a trailing empty piece is
/// not, and a text that is only the separator gives nothing.
std::vector<std::string> splitText(std::string_view text, char separator);

/// The pieces of `splitText`, each read as a whole number the way `atoi` reads it (0 where there is none).
std::vector<int32_t> splitNumbers(std::string_view text, char separator);

/// `atoi`: leading blanks, a sign and digits; 0 when there are none. Out-of-range values wrap to 32 bits.
int32_t toInt(std::string_view text);
/// The same for 64-bit ids.
int64_t toLong(std::string_view text);

/// A hero's colour 1-4 from its evolution grade (1-3, 4-7, 8-12, 13), 0 outside 1-13.
int heroColorFromGrade(int grade);

/// Entry i of a list, or `fallback` when the list has none: data that breaks its own invariants must not be read
/// outside a list.
template <class T>
T entryOr(const std::vector<T>& list, int64_t i, T fallback)
{
    return i >= 0 && i < static_cast<int64_t>(list.size()) ? list[static_cast<size_t>(i)] : fallback;
}

/// Entry i, or the last entry when i is past the end, or `fallback` for an empty list.
template <class T>
T entryOrLast(const std::vector<T>& list, int64_t i, T fallback)
{
    if (list.empty())
        return fallback;
    if (i < 0)
        return list.front();
    return i < static_cast<int64_t>(list.size()) ? list[static_cast<size_t>(i)] : list.back();
}

/// Turns frame times into whole milliseconds and keeps the fraction for the next frame. A countdown lowered by the
/// truncated product of each frame would lose a third of a millisecond a frame at 60 frames a second, and one kept in
/// single precision stops moving once it is large.
class ZFrameMs {
public:
    /// The whole milliseconds that this frame adds to the time counted so far.
    int64_t advance(float dtSeconds);

private:
    double carry_ = 0.0;
};

/// A millisecond countdown lowered by `ms` while it is above 0; once it is 0 or below it is set to 0.
inline void countDownToZero(int64_t& value, int64_t ms)
{
    value = value > 0 ? value - ms : 0;
}

}
