// Running text in a box of fixed width: laid out line by line as a row of small labels, wrapped by character, in
// any number of colours, optionally typed out one character at a time. Every description, rule, mail, dialogue,
// prompt and toast of the game is one.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The node's origin is the top-left corner of the first line; lines grow downwards. Labels are shadowed, or
/// outlined in the base colour when made with `outline`. Text only ever adds; `clearAllStr` starts again.
class ZRichText : public engine::Node {
public:
    static ZRichText* create(int32_t fontSize, engine::Size boxSize, bool outline, engine::Color baseColour);
    /// The callback runs when a `playText` has typed its whole text.
    static ZRichText* create(ZSenderCallback completion, int32_t fontSize, engine::Size boxSize, bool outline,
                             engine::Color baseColour);

    /// Lays the text out from the pen on, wrapping at the box width. The two characters backslash and n (not a line
    /// break byte) start a new line. The pen stays where the text ends, so the next text continues the line.
    void addString(std::string_view text, engine::Color colour);
    /// The same for text with colour mark-up: "[0XFFRRGGBB,text]" is coloured, the rest white.
    void addStringWithColor(std::string_view text);
    /// Removes every label and puts the pen back at the start.
    void clearAllStr();
    /// Types the text out, one character every `interval` seconds; each wraps as with `addString`.
    void playText(std::string_view text, engine::Color colour, float interval);
    /// Lays out at most one line and returns what did not fit.
    std::string addText(std::string_view text, engine::Color colour);

    int32_t fontSize() const { return fontSize_; }
    engine::Size boxSize() const { return boxSize_; }
    int32_t lineGap() const { return lineGap_; }
    /// Room between one line and the next, font size / 4 unless set; it applies to the lines that follow.
    void setLineGap(int32_t gap) { lineGap_ = gap; }
    /// Where the next label's top-left corner goes.
    engine::Point pen() const { return pen_; }
    /// The widest line so far, to centre the block or size a frame to it.
    float widestLine() const { return widestLine_; }
    /// Whether a `playText` is still typing.
    bool isPlaying() const;

    /// A line closes after this many characters, even when more would fit.
    static constexpr size_t kMaxLineCharacters = 2000;

private:
    /// Places the first `pos` bytes of `text` as this line's piece and returns the rest; `full` when the line is full.
    std::string placeLine(std::string_view text, size_t pos, engine::Color colour, bool full);
    engine::Point startPen() const;
    void newLine();
    /// Adds a label of the text at the pen and moves the pen past it.
    void placeLabel(std::string_view text, engine::Color colour);
    float measure(std::string_view character) const;
    void typeNext(float dt);

    ZSenderCallback completion_;
    int32_t fontSize_ = 0;
    engine::Size boxSize_;
    int32_t lineGap_ = 0;
    engine::Point pen_;
    float widestLine_ = 0;
    bool outline_ = false;
    engine::Color baseColour_ = engine::kBlack;
    std::string typedCharacter_;
    std::string typedText_;
    size_t typedPosition_ = 0;
    engine::Color typedColour_ = engine::kWhite;
};
