/*
 * Keeps the typed text apart from the label's string, so that the placeholder can be shown without
 * ever becoming part of the text. A tap, judged on release, gives the shared TextInput to this
 * field or takes it away. The keyboard then feeds insertText() and editKey(), whose edits change
 * text_ and redraw through showText().
 */
#include "ZUtility/dormant/ZTextField.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/input/Touch.h"

ZTextField* ZTextField::create(const std::string& placeholder, const std::string& font, float size)
{
    auto* field = engine::make<ZTextField>();
    field->placeholder_ = placeholder;
    field->setFont(font, size);
    field->showText();
    return field;
}

ZTextField::~ZTextField()
{
    engine::TextInput::instance().forgetDeadClient();
}

void ZTextField::onEnter()
{
    registerTouch(kTouchPriority, true);
    setContentSize(bgSize_);
    setAnchorPoint({0, 0.5f});
    Label::onEnter();
}

void ZTextField::onExit()
{
    unregisterTouch();
    Label::onExit();
}

void ZTextField::showText()
{
    setString(text_.empty() ? placeholder_ : text_);
}

void ZTextField::openOrCloseKeyboard(bool open)
{
    if (open) {
        engine::log("open keyboard");
        engine::TextInput::instance().focus(this);
    } else {
        engine::log("close keyboard");
        engine::TextInput::instance().release(this);
    }
}

engine::Rect ZTextField::getRect() const
{
    // The position is the left middle, so only y is lowered: a 200 x 30 field at world (100, 50)
    // reaches from (100, 35) to (300, 65).
    const engine::Point origin = parent() ? parent()->convertToWorldSpace(position()) : position();
    return {{origin.x, origin.y - bgSize_.height / 2}, bgSize_};
}

bool ZTextField::isInTextField(const engine::Touch& touch) const
{
    return getRect().contains(touch.location);
}

bool ZTextField::onTouchBegan(engine::Touch& touch)
{
    touchStart_ = touch.location;
    // Claimed even outside the field, because a tap elsewhere must reach onTouchEnded() to close
    // the keyboard.
    return true;
}

void ZTextField::onTouchEnded(engine::Touch& touch)
{
    if ((touch.location - touchStart_).length() > kTapTravel)
        return;
    openOrCloseKeyboard(isInTextField(touch));
}

void ZTextField::insertText(std::string_view text)
{
    text_ += text;
    showText();
}

void ZTextField::editKey(engine::TextKey key)
{
    if (key == engine::TextKey::Return) {
        openOrCloseKeyboard(false);
        return;
    }
    if (key != engine::TextKey::Backspace || text_.empty())
        return;
    // Backwards by one character, whatever its length in bytes.
    size_t start = text_.size() - 1;
    // For "aé", three bytes long, start goes from 2 to 1 and the erase leaves "a".
    while (start > 0 && engine::utf8::isContinuation(text_[start]))
        --start;
    text_.erase(start);
    showText();
}

void ZTextField::inputDetached() {}
