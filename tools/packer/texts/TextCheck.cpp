/*
 * Walks a text one UTF-8 sequence at a time, stepping by the length its lead byte gives, and fails
 * at the node on a malformed sequence or a forbidden control character.
 */
#include "tools/packer/texts/TextCheck.h"

namespace packer {

namespace {

// The length of the UTF-8 sequence that starts at `i`, or 0 when it is not one.
std::size_t sequenceLength(const std::string& text, std::size_t i)
{
    auto byte = static_cast<unsigned char>(text[i]);
    std::size_t length = byte < 0x80           ? 1
                         : (byte >> 5) == 0x6  ? 2
                         : (byte >> 4) == 0xe  ? 3
                         : (byte >> 3) == 0x1e ? 4
                                               : 0;
    // Comes before the loop so that it cannot read past the end: a final 0xc3 asks for 2 bytes and
    // gives 0.
    if (length == 0 || i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2)
            return 0;
    }
    return length;
}

}

void checkText(const YamlFile& source, const YAML::Node& at, const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = sequenceLength(text, i);
        // The loop relies on fail not returning here: with a length of 0, `i` would never advance.
        if (length == 0)
            source.fail(at, "the text is not valid UTF-8");
        auto byte = static_cast<unsigned char>(text[i]);
        if (length == 1 && (byte < 0x20 || byte == 0x7f) && byte != '\n' && byte != '\t')
            source.fail(at, fmt::format("the text holds the control character {:#04x}", byte));
        i += length;
    }
}

}
