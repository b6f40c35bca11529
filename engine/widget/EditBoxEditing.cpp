// The edit box's focus, typing, editing keys and what it accepts of typed text.
#include "engine/core/Utf8.h"
#include "engine/render/Sprite.h"
#include "engine/widget/EditBox.h"

#include <limits>

namespace engine {
namespace {

constexpr float kBlinkSeconds = 0.5f;

// The character at the start of `text` when it is well formed, else 0 bytes.
size_t wellFormedLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = utf8::sequenceLength(text[0]);
    // Refuses a stray continuation byte, a lead byte from 0xF8 up and a sequence cut short by the
    // end of the text. The text must not be empty, since its first byte has been read by now.
    if (utf8::isContinuation(text[0]) || lead >= 0xF8 || length > text.size())
        return 0;
    for (size_t i = 1; i < length; ++i)
        if (!utf8::isContinuation(text[i]))
            return 0;
    return length;
}

// Control characters, line breaks included, never enter the one-line box.
bool modeTakes(InputMode mode, std::string_view character)
{
    const bool digitsOnly = mode == InputMode::Numeric || mode == InputMode::Decimal || mode == InputMode::PhoneNumber;
    // The digit modes take single-byte characters alone; the other modes take longer ones as they
    // are.
    if (character.size() > 1)
        return !digitsOnly;
    const char c = character[0];
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
        return false;
    const bool digit = c >= '0' && c <= '9';
    switch (mode) {
    case InputMode::Numeric: return digit;
    case InputMode::Decimal: return digit || c == '.';
    case InputMode::PhoneNumber: return digit || std::string_view("+-() *#").find(c) != std::string_view::npos;
    default: return true;
    }
}

size_t byteOffset(std::string_view text, size_t characters)
{
    return utf8::firstCharacters(text, characters).size();
}

}

// --- Editing

void EditBox::beginEditing()
{
    if (editing_ || !enabled_)
        return;
    // Keeps the box alive if a delegate drops the last other reference during the calls below.
    const Ref<EditBox> self(this);
    // Focusing may end another box's editing first, with its own events.
    TextInput::instance().focus(this);
    editing_ = true;
    caret_ = utf8::countCharacters(text_);
    watchOutsideTaps(true);
    scheduleTimer(
        "caret", [this](float dt) { blink(dt); }, kBlinkSeconds);
    caretMark_->setVisible(true);
    showBackground();
    // Now that editing_ is set, placeCaret may slide a long text to bring its end into view.
    refresh();
    if (const auto delegate = delegate_.lock())
        delegate->editingBegan(*this);
}

void EditBox::endEditing()
{
    if (!editing_)
        return;
    const Ref<EditBox> self(this);
    if (TextInput::instance().isFocused(this))
        TextInput::instance().release(this); // tells us through inputDetached
    else
        finishEditing();
}

void EditBox::inputDetached()
{
    finishEditing();
}

void EditBox::finishEditing()
{
    // The first call clears editing_ before the delegate hears of it, so a nested endEditing
    // returns early and editingEnded comes once for each time editing began.
    if (!editing_)
        return;
    const Ref<EditBox> self(this);
    editing_ = false;
    watchOutsideTaps(false);
    unscheduleTimer("caret");
    caretMark_->setVisible(false);
    showBackground();
    // With editing_ false the slide goes back to 0 and a long text shows its start again.
    refresh();
    if (const auto delegate = delegate_.lock())
        delegate->editingEnded(*this);
}

void EditBox::blink(float)
{
    caretMark_->setVisible(editing_ && !caretMark_->isVisible());
}

bool EditBox::isCaretShown() const
{
    return editing_ && caretMark_->isVisible();
}

// Well-formed, printable characters that the input mode takes, as many as the limit leaves room for.
std::string EditBox::accepted(std::string_view typed) const
{
    std::string taken;
    // A limit of 5 with 3 characters present leaves room for 2. The inner min keeps the unsigned
    // subtraction from wrapping when the text is already longer than the limit.
    size_t room = maxLength_ > 0 ? maxLength_ - std::min(maxLength_, utf8::countCharacters(text_))
                                 : std::numeric_limits<size_t>::max();
    for (size_t at = 0; at < typed.size() && room > 0;) {
        const size_t length = wellFormedLength(typed.substr(at));
        if (length == 0) {
            // Skips one byte only, so that the scan picks up again at the next well-formed
            // character: the bytes 41 FF 42 give "AB".
            ++at;
            continue;
        }
        if (const auto character = typed.substr(at, length); modeTakes(mode_, character)) {
            taken.append(character);
            // Only characters taken use up room: in Numeric mode with room for 2, "a1b23" gives
            // "12".
            --room;
        }
        at += length;
    }
    return taken;
}

void EditBox::insertText(std::string_view typed)
{
    if (!editing_)
        return;
    const std::string taken = accepted(typed);
    // Nothing acceptable means no change, so textChanged is not sent.
    if (taken.empty())
        return;
    text_.insert(byteOffset(text_, caret_), taken);
    caret_ += utf8::countCharacters(taken);
    changed();
}

void EditBox::editKey(TextKey key)
{
    if (!editing_)
        return;
    const size_t count = utf8::countCharacters(text_);
    switch (key) {
    case TextKey::Backspace:
    case TextKey::Delete: {
        // Both keys come down to erasing the character at `from`. With the caret at 2 of 5,
        // Backspace erases character 1 and moves the caret there, while Delete erases character 2
        // and leaves the caret.
        const size_t from = key == TextKey::Backspace ? caret_ - (caret_ > 0) : caret_;
        // At caret 0 `from` is 0 as well, so without the second test Backspace would erase the
        // first character.
        if (from >= count || (key == TextKey::Backspace && caret_ == 0))
            return;
        const size_t begin = byteOffset(text_, from);
        text_.erase(begin, byteOffset(text_, from + 1) - begin);
        caret_ = from;
        changed();
        return;
    }
    case TextKey::Return: {
        // Two delegate calls follow, and either may drop the last other reference to the box.
        const Ref<EditBox> self(this);
        endEditing();
        if (const auto delegate = delegate_.lock())
            delegate->returnPressed(*this);
        return;
    }
    // The comparison counts as 0 or 1, which keeps the caret between 0 and `count`.
    case TextKey::Left: caret_ -= caret_ > 0; break;
    case TextKey::Right: caret_ += caret_ < count; break;
    case TextKey::Home: caret_ = 0; break;
    case TextKey::End: caret_ = count; break;
    }
    // Reached by the caret keys alone. The text is unchanged, so placing the caret is enough and
    // the delegate is not told.
    caretMark_->setVisible(true);
    placeCaret();
}

void EditBox::changed()
{
    const Ref<EditBox> self(this);
    caretMark_->setVisible(true);
    scheduleTimer(
        "caret", [this](float dt) { blink(dt); }, kBlinkSeconds);
    refresh();
    // The delegate gets a reference to text_ itself, so calling setText from the callback changes
    // the string it is reading.
    if (const auto delegate = delegate_.lock())
        delegate->textChanged(*this, text_);
}

}
