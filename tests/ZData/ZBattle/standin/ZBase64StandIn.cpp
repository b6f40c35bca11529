// Compiled only while the game has no encoder of its own.
#if !__has_include("ZUtility/ZBase64.cpp")

#include "ZUtility/ZBase64.h"

#include <cstdint>

std::string ZBase64::base64Decode(const unsigned char* bytes, size_t length)
{
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t at = 0; at < length; at += 3) {
        const size_t left = length - at;
        // Three bytes make 24 bits, first byte on top, cut into four six-bit letters. "M" alone is
        // 0x4D0000: letters 19 and 16, so "TQ==".
        uint32_t group = uint32_t{bytes[at]} << 16;
        if (left > 1)
            group |= uint32_t{bytes[at + 1]} << 8;
        if (left > 2)
            group |= bytes[at + 2];
        text += alphabet[group >> 18 & 63];
        text += alphabet[group >> 12 & 63];
        // Padding goes by the length, not by the value: six zero bits give 'A', a missing byte
        // gives '='.
        text += left > 1 ? alphabet[group >> 6 & 63] : '=';
        text += left > 2 ? alphabet[group & 63] : '=';
    }
    return text;
}

std::string ZBase64::base64Decode(std::string_view bytes)
{
    return base64Decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

#endif
