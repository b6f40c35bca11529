#include "engine/audio/SoundCheck.h"

#include <array>
#include <cstdint>

namespace engine::audio {
namespace {

constexpr std::string_view kCut = "cut short";
constexpr std::string_view kGarbled = "garbled";

uint8_t byteAt(std::string_view bytes, size_t at)
{
    return static_cast<uint8_t>(bytes[at]);
}

uint32_t littleEndian32(std::string_view bytes, size_t at)
{
    return uint32_t{byteAt(bytes, at)} | uint32_t{byteAt(bytes, at + 1)} << 8 | uint32_t{byteAt(bytes, at + 2)} << 16 |
           uint32_t{byteAt(bytes, at + 3)} << 24;
}

// The chunks of a RIFF file, each of which must fit, and among them the samples.
std::string_view wavProblem(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(8, 4) != "WAVE")
        return kCut;
    if (uint64_t{littleEndian32(bytes, 4)} + 8 > bytes.size())
        return kCut;
    bool samples = false;
    for (size_t at = 12; at < bytes.size();) {
        if (bytes.size() - at < 8)
            return kCut;
        const uint64_t length = littleEndian32(bytes, at + 4);
        if (length > bytes.size() - at - 8)
            return kCut;
        samples = samples || bytes.substr(at, 4) == "data";
        at += 8 + static_cast<size_t>(length) + (length & 1);
    }
    return samples ? std::string_view{} : kCut;
}

// The length of the MPEG audio frame whose header starts at `at`, or 0 when there is no header there.
size_t frameLength(std::string_view bytes, size_t at)
{
    if (bytes.size() - at < 4 || byteAt(bytes, at) != 0xFF || (byteAt(bytes, at + 1) & 0xE0) != 0xE0)
        return 0;
    const int version = (byteAt(bytes, at + 1) >> 3) & 3; // 0: 2.5, 2: 2, 3: 1
    const int layer = 4 - ((byteAt(bytes, at + 1) >> 1) & 3);
    const int bitrateIndex = byteAt(bytes, at + 2) >> 4;
    const int rateIndex = (byteAt(bytes, at + 2) >> 2) & 3;
    const int padding = (byteAt(bytes, at + 2) >> 1) & 1;
    // A free bitrate (index 0) gives no length to check; it is refused like the reserved values.
    if (version == 1 || layer == 4 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return 0;
    static constexpr std::array<std::array<int, 15>, 5> kKilobits = {{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}, // version 1, layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},    // version 1, layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},     // version 1, layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},    // versions 2 and 2.5, layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},         // versions 2 and 2.5, layers II, III
    }};
    static constexpr std::array<int, 3> kRates = {44100, 48000, 32000};
    const bool first = version == 3;
    const int table = first ? layer - 1 : (layer == 1 ? 3 : 4);
    const long bits = kKilobits[static_cast<size_t>(table)][static_cast<size_t>(bitrateIndex)] * 1000L;
    const long rate = kRates[static_cast<size_t>(rateIndex)] >> (first ? 0 : version == 2 ? 1 : 2);
    if (layer == 1)
        return static_cast<size_t>((12 * bits / rate + padding) * 4);
    const long samplesBy8 = layer == 3 && !first ? 72 : 144;
    return static_cast<size_t>(samplesBy8 * bits / rate + padding);
}

// Frame after frame to the end, after an optional ID3v2 tag and before an optional ID3v1 tag.
std::string_view mp3Problem(std::string_view bytes)
{
    size_t at = 0;
    if (bytes.starts_with("ID3")) {
        if (bytes.size() < 10)
            return kCut;
        const size_t tag = size_t{byteAt(bytes, 6) & 0x7Fu} << 21 | size_t{byteAt(bytes, 7) & 0x7Fu} << 14 |
                           size_t{byteAt(bytes, 8) & 0x7Fu} << 7 | size_t{byteAt(bytes, 9) & 0x7Fu};
        at = 10 + tag + ((byteAt(bytes, 5) & 0x10) != 0 ? 10 : 0);
        if (at > bytes.size())
            return kCut;
    }
    size_t frames = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at == 128 && bytes.substr(at, 3) == "TAG")
            break;
        const size_t length = frameLength(bytes, at);
        if (length == 0)
            return bytes.size() - at < 4 ? kCut : kGarbled;
        if (length > bytes.size() - at)
            return kCut;
        at += length;
        ++frames;
    }
    return frames > 0 ? std::string_view{} : kCut;
}

}

std::string_view whyUnplayable(std::string_view bytes)
{
    if (bytes.empty())
        return "empty";
    if (bytes.starts_with("RIFF"))
        return wavProblem(bytes);
    if (bytes.starts_with("ID3") ||
        (bytes.size() >= 2 && byteAt(bytes, 0) == 0xFF && (byteAt(bytes, 1) & 0xE0) == 0xE0))
        return mp3Problem(bytes);
    return {};
}

}
