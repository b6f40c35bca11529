// Breaks a text into lines that fit a width, measured with a font. Used by labels.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

class FontFace;

/// Word wrapping breaks at spaces and around Chinese, Japanese and Korean characters, and splits a word only when it
/// is longer than the whole width; character wrapping breaks between any two characters.
enum class TextWrap { Word, Character };

struct TextLine {
    size_t begin = 0; ///< Byte offsets into the laid-out text.
    size_t length = 0;
    int width = 0; ///< Pixels.
};

/// Lines of `text`, split at newlines and, when `maxWidth` is above zero, wherever a line would grow wider than that
/// many pixels. A character wider than the whole width stands alone on its line. An empty text has one empty line.
std::vector<TextLine> layoutText(const FontFace& font, std::string_view text, int maxWidth, TextWrap wrap);

/// The width in pixels of one line of text.
int measureLine(const FontFace& font, std::string_view line);

}
