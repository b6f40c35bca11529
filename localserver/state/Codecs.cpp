/*
 * Turns lists of rewards and numbers into short texts and back. Both decoders share `numbersOf`,
 * which accepts any text and reports no error, so damaged text yields zeros or fewer entries
 * instead of a failure.
 */
#include "localserver/state/Codecs.h"

#include <charconv>

namespace localserver {

namespace {

/// The numbers of `text` split at any of `separators`; a part that is no number counts as 0.
std::vector<int64_t> numbersOf(std::string_view text, std::string_view separators)
{
    std::vector<int64_t> numbers;
    while (!text.empty()) {
        const size_t end = text.find_first_of(separators);
        const auto part = text.substr(0, end);
        int64_t value = 0;
        // `from_chars` stops at the first character that does not fit, so "12x" gives 12; a number
        // too large for 64 bits leaves the 0.
        std::from_chars(part.data(), part.data() + part.size(), value);
        numbers.push_back(value);
        if (end == std::string_view::npos)
            break;
        // An empty part in the middle counts as 0, but a separator at the end adds nothing: "1,,2"
        // gives 1, 0, 2 and "1,2," gives 1, 2.
        text.remove_prefix(end + 1);
    }
    return numbers;
}

}

std::string encodeRewards(const Rewards& rewards)
{
    std::string text;
    for (const auto& r : rewards)
        text += fmt::format("{}{}:{}:{}", text.empty() ? "" : ";", r.kind, r.id, r.amount);
    return text;
}

Rewards decodeRewards(std::string_view text)
{
    Rewards rewards;
    const auto numbers = numbersOf(text, ":;");
    // Only full groups of three become rewards: "4:0:50;5:0" gives one, and the last two numbers
    // are dropped.
    for (size_t k = 0; k + 2 < numbers.size(); k += 3)
        rewards.push_back({static_cast<int32_t>(numbers[k]), static_cast<int32_t>(numbers[k + 1]),
                           static_cast<int32_t>(numbers[k + 2])});
    return rewards;
}

std::string encodeNumbers(const std::vector<int32_t>& numbers)
{
    return fmt::format("{}", fmt::join(numbers, ","));
}

std::vector<int32_t> decodeNumbers(std::string_view text)
{
    std::vector<int32_t> numbers;
    for (const auto n : numbersOf(text, ","))
        numbers.push_back(static_cast<int32_t>(n));
    return numbers;
}

}
