// Walking and cutting UTF-8 text. Malformed text is tolerated: nothing here reads past its end.
#pragma once

#include <string_view>

namespace engine::utf8 {

/// The byte count that a lead byte announces; 1 for any other byte.
constexpr size_t sequenceLength(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    return byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
}

constexpr bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

constexpr size_t countCharacters(std::string_view text)
{
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += sequenceLength(text[at]))
        ++count;
    return count;
}

constexpr std::string_view firstCharacters(std::string_view text, size_t count)
{
    size_t end = 0;
    for (; count > 0 && end < text.size(); --count)
        end += sequenceLength(text[end]);
    return text.substr(0, end);
}

/// The longest start of at most `maxBytes` that splits no character.
constexpr std::string_view firstBytes(std::string_view text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    while (maxBytes > 0 && isContinuation(text[maxBytes]))
        --maxBytes;
    return text.substr(0, maxBytes);
}

}
