/*
 * Cuts text into lines, kept as byte ranges of the original string with their pixel widths.
 * `Breaker` splits at newlines, then fills each paragraph greedily: it measures what fits, steps
 * back to a word break and drops the spaces around the cut. Offsets are in bytes while SDL_ttf
 * counts characters, so `fittingBytes` converts between them.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Utf8.h"
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <string>

namespace engine {
namespace {

// Malformed bytes decode as a replacement character; nothing reads past the end.
char32_t decodeAt(std::string_view text, size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = utf8::sequenceLength(text[at]);
    if (length == 1 || at + length > text.size())
        return lead < 0x80 ? lead : 0xFFFD;
    // Keeps the payload bits of the lead byte: length 3 masks with 0x0F, so E4 B8 AD gives 0x4E2D.
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return code;
}

// A word-wrapped line may break before or after these without a space.
bool isIdeographic(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing marks stay on the line of the character before them.
bool mustFollow(char32_t c)
{
    constexpr std::u32string_view closing = U"，。、；：！？）】』」》〉…—·,.;:!?)]}%";
    return closing.find(c) != std::u32string_view::npos;
}

// The last byte offset in (0, limit] where a word-wrapped line may end, or 0 when there is none.
size_t lastBreak(std::string_view text, size_t limit)
{
    size_t found = 0;
    char32_t before = 0;
    // The character starting at `limit` is looked at too, since a break before it still fits: "ab
    // cd" with limit 2 returns 2.
    for (size_t at = 0; at <= limit && at < text.size(); at += utf8::sequenceLength(text[at])) {
        const char32_t here = decodeAt(text, at);
        if (at > 0 && !mustFollow(here) && (here == ' ' || isIdeographic(here) || isIdeographic(before)))
            found = at;
        before = here;
    }
    return found;
}

// The bytes at the start of `text` that fit in `width` pixels.
size_t fittingBytes(const FontFace& font, std::string_view text, int width)
{
    // SDL_ttf needs a terminated string, which a view does not promise.
    const std::string copy(text);
    int extent = 0;
    int count = 0;
    // If measuring fails, the whole rest counts as fitting, so the paragraph ends in one line.
    if (TTF_MeasureUTF8(font.get(), copy.c_str(), width, &extent, &count) != 0)
        return text.size();
    return utf8::firstCharacters(text, static_cast<size_t>(count)).size();
}

class Breaker {
public:
    Breaker(const FontFace& font, std::string_view text, int maxWidth, TextWrap wrap)
        : font_(font), text_(text), maxWidth_(maxWidth), wrap_(wrap)
    {}

    std::vector<TextLine> run()
    {
        for (size_t begin = 0;;) {
            // An empty text gives one empty line and a final newline adds another, so the result
            // is never empty; `Label` relies on that for its height.
            const size_t newline = text_.find('\n', begin);
            const size_t end = newline == std::string_view::npos ? text_.size() : newline;
            paragraph(begin, end);
            if (newline == std::string_view::npos)
                return std::move(lines_);
            begin = newline + 1;
        }
    }

private:
    void add(size_t begin, size_t length)
    {
        lines_.push_back({begin, length, measureLine(font_, text_.substr(begin, length))});
    }

    void paragraph(size_t at, size_t end)
    {
        if (maxWidth_ <= 0 || at == end) {
            add(at, end - at);
            return;
        }
        while (at < end) {
            const auto rest = text_.substr(at, end - at);
            size_t cut = fittingBytes(font_, rest, maxWidth_);
            if (cut >= rest.size()) {
                add(at, rest.size());
                return;
            }
            // Not even one character fits; taking one anyway keeps the loop moving. The bound
            // covers a sequence cut short by the end.
            if (cut == 0)
                cut = std::min(utf8::sequenceLength(rest[0]), rest.size());
            else if (const size_t word = wrap_ == TextWrap::Word ? lastBreak(rest, cut) : 0; word > 0)
                cut = word;
            // The line loses its trailing spaces, but `at` moves past them. With three bytes
            // fitting, "aa bb" breaks at 2, stores "aa", skips the space and goes on at "bb".
            size_t length = cut;
            while (wrap_ == TextWrap::Word && length > 0 && rest[length - 1] == ' ')
                --length;
            add(at, length);
            at += cut;
            while (wrap_ == TextWrap::Word && at < end && text_[at] == ' ')
                ++at;
        }
    }

    const FontFace& font_;
    std::string_view text_;
    int maxWidth_;
    TextWrap wrap_;
    std::vector<TextLine> lines_;
};

}

int measureLine(const FontFace& font, std::string_view line)
{
    if (line.empty())
        return 0;
    const std::string copy(line);
    int width = 0;
    int height = 0;
    // A line that cannot be measured counts as 0 wide.
    if (TTF_SizeUTF8(font.get(), copy.c_str(), &width, &height) != 0)
        return 0;
    return width;
}

std::vector<TextLine> layoutText(const FontFace& font, std::string_view text, int maxWidth, TextWrap wrap)
{
    return Breaker(font, text, maxWidth, wrap).run();
}

}
