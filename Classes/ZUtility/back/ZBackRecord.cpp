/*
 * Reads typed values back out of a record's text parameters. The number readers all start from
 * textParam(), so a missing parameter is treated like an empty text.
 */
#include "ZUtility/back/ZBackRecord.h"

#include <charconv>

namespace back {

namespace {

std::string_view withoutBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return text;
}

}

std::string_view textParam(const Record& record, size_t index)
{
    return index < record.params.size() ? std::string_view{record.params[index]} : std::string_view();
}

int32_t intParam(const Record& record, size_t index)
{
    std::string_view text = withoutBlanks(textParam(record, index));
    // std::from_chars takes a minus but not a plus, so the plus is dropped by hand.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "3000000000" fits 64 bits and is clamped below to 2147483647. "-99999999999999999999" does
    // not fit, which leaves value at 0, so the sign picks the limit, here INT32_MIN.
    if (error == std::errc::result_out_of_range)
        return text.front() == '-' ? INT32_MIN : INT32_MAX;
    static_cast<void>(end);
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

float fractionParam(const Record& record, size_t index)
{
    std::string_view text = withoutBlanks(textParam(record, index));
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

int64_t idParam(const Record& record, size_t index)
{
    return static_cast<int64_t>(ZUtility::strToUi64(textParam(record, index)));
}

}
