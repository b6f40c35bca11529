#include "ZUtility/widgets/text/ZRichText.h"

#include "ZUtility/caches/ZStringManager.h"
#include "ZUtility/widgets/text/ZStrokeLabelTTF.h"
#include "engine/core/Utf8.h"
#include "engine/text/Label.h"

#include <vector>

namespace {

constexpr std::string_view kLineBreak = "\\n";

}

ZRichText* ZRichText::create(int32_t fontSize, engine::Size boxSize, bool outline, engine::Color baseColour)
{
    return create({}, fontSize, boxSize, outline, baseColour);
}

ZRichText* ZRichText::create(ZSenderCallback completion, int32_t fontSize, engine::Size boxSize, bool outline,
                             engine::Color baseColour)
{
    auto* text = engine::make<ZRichText>();
    text->completion_ = std::move(completion);
    text->fontSize_ = fontSize;
    text->boxSize_ = boxSize;
    text->lineGap_ = fontSize / 4;
    text->outline_ = outline;
    text->baseColour_ = baseColour;
    text->pen_ = text->startPen();
    return text;
}

engine::Point ZRichText::startPen() const
{
    return {0, fontSize_ * 18 / 100};
}

void ZRichText::newLine()
{
    pen_ = {0, pen_.y - static_cast<float>(fontSize_ + lineGap_)};
}

float ZRichText::measure(std::string_view character) const
{
    return engine::Label::measure(character, ui::kFont, static_cast<float>(fontSize_));
}

void ZRichText::placeLabel(std::string_view text, engine::Color colour)
{
    float width = 0;
    if (outline_) {
        auto* label = ZStrokeLabelTTF::create(text, ui::kFont, static_cast<float>(fontSize_), 1, baseColour_,
                                              engine::TextAlign::Center, engine::VerticalAlign::Center);
        label->setColor(colour);
        label->setAnchorPoint({0, 1});
        label->setPosition(pen_);
        addChild(label);
        width = label->innerLabel()->contentSize().width;
    } else {
        auto* label = engine::Label::create(text, ui::kFont, static_cast<float>(fontSize_), {},
                                            engine::TextAlign::Center, engine::VerticalAlign::Center);
        label->setColor(colour);
        label->enableShadow({1, -1}, engine::kBlack, 255);
        label->setAnchorPoint({0, 1});
        label->setPosition(pen_);
        addChild(label);
        width = label->contentSize().width;
    }
    pen_.x += width;
    widestLine_ = std::max(widestLine_, pen_.x);
}

// A character is accepted while the pen before it lies left of the box edge and the character alone fits the room
// left at the line's start, so a full line may reach past the box by its last character. Two guards keep the
// layout finite whatever the text and box: a fresh line always takes its first character, however wide, and an
// incomplete character at the end of the text (a cut server text) is dropped.
std::string ZRichText::addText(std::string_view text, engine::Color colour)
{
    if (text.empty())
        return {};
    const bool freshLine = pen_.x == 0;
    size_t pos = 0;
    float placed = 0;
    size_t accepted = 0;
    while (pos < text.size()) {
        const bool mustTake = freshLine && pos == 0;
        if (placed + pen_.x >= boxSize_.width && !mustTake)
            break;
        if (text.substr(pos).starts_with(kLineBreak)) {
            if (pos > 0)
                placeLabel(text.substr(0, pos), colour);
            return std::string(text.substr(pos + kLineBreak.size()));
        }
        const size_t length = engine::utf8::sequenceLength(text[pos]);
        if (pos + length > text.size()) {
            text = text.substr(0, pos);
            if (text.empty())
                return {};
            break;
        }
        const float width = measure(text.substr(pos, length));
        if (width + pen_.x > boxSize_.width && !mustTake)
            break;
        placed += width;
        pos += length;
        if (++accepted == kMaxLineCharacters)
            return placeLine(text, pos, colour, false);
    }
    return placeLine(text, pos, colour, pos < text.size());
}

// Words of a text with spaces stay whole: a line that fills up inside a word ends at the last space before it, and
// the space where a line ends is shown on neither line. Text without spaces breaks by character.
std::string ZRichText::placeLine(std::string_view text, size_t pos, engine::Color colour, bool full)
{
    size_t end = pos;
    if (full) {
        if (text[pos] == ' ') {
            // The space goes with the line's end, unless the piece ends with it: a piece that follows still needs it.
            if (pos + 1 < text.size())
                ++pos;
        } else if (pos > 0 && text[pos - 1] == ' ') {
            end = pos - 1;
        } else if (pos > 0) {
            // A space at the very start still keeps the word whole when the line already holds an earlier piece.
            const size_t space = text.rfind(' ', pos - 1);
            if (space != std::string_view::npos && (space > 0 || pen_.x > 0)) {
                end = space;
                pos = space + 1;
            }
        }
    }
    placeLabel(text.substr(0, end), colour);
    return std::string(text.substr(pos));
}

void ZRichText::addString(std::string_view text, engine::Color colour)
{
    std::string rest(text);
    while (!rest.empty()) {
        rest = addText(rest, colour);
        if (!rest.empty())
            newLine();
    }
}

void ZRichText::addStringWithColor(std::string_view text)
{
    std::vector<std::string> parts;
    std::vector<engine::Color> colours;
    ZStringManager::parsingColorString(text, parts, colours);
    for (size_t i = 0; i < parts.size() && i < colours.size(); ++i)
        addString(parts[i], colours[i]);
}

void ZRichText::clearAllStr()
{
    removeAllChildren();
    pen_ = startPen();
    widestLine_ = 0;
}

void ZRichText::playText(std::string_view text, engine::Color colour, float interval)
{
    typedCharacter_.clear();
    typedText_ = text;
    typedPosition_ = 0;
    typedColour_ = colour;
    schedule(&ZRichText::typeNext, interval);
}

bool ZRichText::isPlaying() const
{
    return isScheduled(&ZRichText::typeNext);
}

// One character a tick; the tick after the last one ends the play. A backslash and an n arrive one by one, so the
// type-writer shows them as they are.
void ZRichText::typeNext(float)
{
    if (typedPosition_ < typedText_.size()) {
        const size_t length = engine::utf8::sequenceLength(typedText_[typedPosition_]);
        if (typedPosition_ + length > typedText_.size()) {
            typedPosition_ = typedText_.size();
            return;
        }
        typedCharacter_ = typedText_.substr(typedPosition_, length);
        typedPosition_ += length;
        addString(typedCharacter_, typedColour_);
        return;
    }
    unschedule(&ZRichText::typeNext);
    if (completion_)
        completion_(this);
}
