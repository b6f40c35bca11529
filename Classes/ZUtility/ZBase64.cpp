/*
 * Converts between bytes and Base64 text, three bytes to four characters, with one alphabet string
 * serving both directions.
 */
#include "ZUtility/ZBase64.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> decodingTable()
{
    std::array<int8_t, 256> table{};
    // Index 0 is a real value, that of "A", so -1 marks the characters outside the alphabet.
    table.fill(-1);
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr auto kDecoding = decodingTable();

}

std::string ZBase64::base64Decode(const unsigned char* bytes, size_t length)
{
    std::string text;
    text.reserve((length + 2) / 3 * 4);
    for (size_t at = 0; at < length; at += 3) {
        const size_t left = length - at;
        // Missing bytes count as zero bits. "Ma" gives the group 0x4D6100, hence the indices 19,
        // 22 and 4 and the text "TWE=".
        uint32_t group = uint32_t{bytes[at]} << 16;
        if (left > 1)
            group |= uint32_t{bytes[at + 1]} << 8;
        if (left > 2)
            group |= bytes[at + 2];
        text += kAlphabet[group >> 18 & 63];
        text += kAlphabet[group >> 12 & 63];
        text += left > 1 ? kAlphabet[group >> 6 & 63] : '=';
        text += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return text;
}

std::string ZBase64::base64Decode(std::string_view bytes)
{
    return base64Decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string ZBase64::base64Decrypt(std::string_view text)
{
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        // The cast keeps characters above 127 from becoming negative indices where char is signed.
        const int8_t value = kDecoding[static_cast<unsigned char>(c)];
        if (value < 0)
            break;
        bits = bits << 6 | static_cast<uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            // Takes the top eight waiting bits. For "TWE=", "W" completes 77 and leaves 4 bits,
            // "E" completes 97 and leaves 2, which are dropped at the end. Older bits shifted out
            // of the top were already written.
            bytes += static_cast<char>(bits >> count & 0xFF);
        }
    }
    return bytes;
}
