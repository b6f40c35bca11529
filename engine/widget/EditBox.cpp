/*
 * Builds the box from its nodes and keeps what it shows in step with its state. The backgrounds
 * hang directly on the box, while both labels and the caret mark hang on a clipping node, so that
 * a long text is cut at the padding. Changes to the text, a font or the input flag end in refresh,
 * which rebuilds the shown string and then places the caret. A touch is claimed when it begins,
 * and its release inside the box starts editing and moves the caret to the tapped gap. caret_
 * counts characters, and as the mask has one dot per character, the same count serves text_ and
 * shown_.
 */
#include "engine/widget/EditBox.h"

#include "engine/core/Utf8.h"
#include "engine/input/Touch.h"
#include "engine/render/ClippingRect.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widget/Visibility.h"

#include <limits>

namespace engine {
namespace {

constexpr float kPadding = 6;
constexpr float kCaretWidth = 2;
constexpr std::string_view kMaskDot = "\xE2\x97\x8F"; // U+25CF BLACK CIRCLE

// The values index backgrounds_, so their order has to match the array in setUp.
enum Background { kNormal, kPressed, kDisabled };

// Carets count characters while strings are cut by bytes. The byte length of the prefix turns one
// into the other: 2 characters into a string of three-byte mask dots is byte 6.
size_t byteOffset(std::string_view text, size_t characters)
{
    return utf8::firstCharacters(text, characters).size();
}

// A sprite with a frame is scaled: a 100 by 40 frame in a 200 by 60 box gets the factors 2 and
// 1.5. Anything else is resized instead, as is a sprite with a zero side, which would divide by
// zero.
void stretch(Node& background, Size size)
{
    auto* sprite = dynamic_cast<Sprite*>(&background);
    const Size own = background.contentSize();
    if (sprite && sprite->displayFrame() && own.width > 0 && own.height > 0) {
        background.setScaleX(size.width / own.width);
        background.setScaleY(size.height / own.height);
    } else {
        background.setContentSize(size);
    }
    // Puts the anchor at its own fraction of the box, so that the background covers the box
    // whatever its anchor is.
    const Point anchor = background.anchorPoint();
    background.setPosition(anchor.x * size.width, anchor.y * size.height);
}

}

void EditBoxDelegate::editingBegan(EditBox&) {}
void EditBoxDelegate::textChanged(EditBox&, const std::string&) {}
void EditBoxDelegate::editingEnded(EditBox&) {}
void EditBoxDelegate::returnPressed(EditBox&) {}

/// Ends editing when a touch begins outside the box. It is asked before every other handler and claims nothing.
class EditBox::OutsideTaps : public Node {
public:
    explicit OutsideTaps(EditBox* box) : box_(box) {}
    bool onTouchBegan(Touch& touch) override
    {
        // The Ref keeps the box alive through endEditing, whose delegate call may drop the last
        // other reference.
        if (const Ref<EditBox> box = box_.get(); box && box->isEditing() && !box->contains(touch.location))
            box->endEditing();
        return false;
    }

private:
    Weak<EditBox> box_;
};

// Asked before every other handler, so that a tap on anything else ends editing.
void EditBox::watchOutsideTaps(bool watch)
{
    if (watch)
        outside_->registerTouch(std::numeric_limits<int>::min(), false);
    else
        outside_->unregisterTouch();
}

EditBox* EditBox::create(Size size, Node* normal, Node* pressed, Node* disabled)
{
    auto* box = make<EditBox>();
    box->setUp(size, normal, pressed, disabled);
    return box;
}

void EditBox::setUp(Size size, Node* normal, Node* pressed, Node* disabled)
{
    Node* backgrounds[] = {normal, pressed, disabled};
    for (int i = 0; i < 3; ++i) {
        if (!backgrounds[i])
            continue;
        backgrounds_[i] = backgrounds[i];
        addChild(backgrounds[i], -1);
    }
    // Comes after the backgrounds are stored, since setContentSize stretches only those it finds
    // in backgrounds_.
    setContentSize(size);
    showBackground();
}

EditBox::EditBox()
    : clip_(ClippingRect::create({})), label_(makeRef<Label>()), placeholderLabel_(makeRef<Label>()),
      caretMark_(Sprite::createSolid(kWhite, 255, {kCaretWidth, 1})), outside_(makeRef<OutsideTaps>(this))
{
    setAnchorPoint({0.5f, 0.5f});
    addChild(clip_);
    for (Label* label : {placeholderLabel_.get(), label_.get()}) {
        label->setAnchorPoint({0, 0.5f});
        clip_->addChild(label);
    }
    caretMark_->setAnchorPoint({0, 0.5f});
    caretMark_->setVisible(false);
    clip_->addChild(caretMark_);
    refresh();
}

EditBox::~EditBox()
{
    // endEditing would not do here: it takes a Ref to an object already being destroyed and calls
    // the delegate.
    if (editing_)
        TextInput::instance().forgetDeadClient();
}

void EditBox::setContentSize(Size size)
{
    Node::setContentSize(size);
    for (const auto& background : backgrounds_)
        if (background)
            stretch(*background, size);
    // The clip needs its new width before refresh, because placeCaret works out the room for the
    // text from it. A box narrower than 12 points gets a clip of zero width, not a negative one.
    clip_->setPosition(kPadding, 0);
    clip_->setContentSize({std::max(size.width - 2 * kPadding, 0.0f), size.height});
    refresh();
}

// --- Text and look

void EditBox::setText(std::string_view text)
{
    // Filtered as typing is, but from an empty box, so that the limit applies to the new text alone. `text` may be a
    // view of the old text.
    const std::string incoming(text);
    text_.clear();
    text_ = accepted(incoming);
    caret_ = utf8::countCharacters(text_);
    refresh();
}

void EditBox::setPlaceholder(std::string_view text)
{
    placeholderLabel_->setString(text);
    refresh();
}

const std::string& EditBox::placeholder() const
{
    return placeholderLabel_->string();
}

void EditBox::setFont(std::string_view font, float size)
{
    label_->setFont(font, size);
    if (!explicitPlaceholderFont_)
        placeholderLabel_->setFont(font, size);
    refresh();
}

void EditBox::setFontColor(Color color)
{
    label_->setColor(color);
    caretMark_->setColor(color);
}

void EditBox::setPlaceholderFont(std::string_view font, float size)
{
    // From here on setFont leaves the placeholder's font alone.
    explicitPlaceholderFont_ = true;
    placeholderLabel_->setFont(font, size);
    refresh();
}

void EditBox::setPlaceholderFontColor(Color color)
{
    placeholderLabel_->setColor(color);
}

void EditBox::setMaxLength(size_t characters)
{
    maxLength_ = characters;
    // Setting the text again keeps its first characters, so a limit of 3 turns "abcde" into "abc".
    // It also applies the present input mode and moves the caret to the end.
    if (characters > 0 && utf8::countCharacters(text_) > characters)
        setText(text_);
}

void EditBox::setInputFlag(InputFlag flag)
{
    flag_ = flag;
    refresh();
}

const std::string& EditBox::shownText() const
{
    return shown_;
}

// Has to run after any change to text_, with caret_ already set, since placeCaret measures the
// shown text up to it.
void EditBox::refresh()
{
    shown_.clear();
    if (flag_ == InputFlag::Password)
        for (size_t i = utf8::countCharacters(text_); i > 0; --i)
            shown_ += kMaskDot;
    else
        shown_ = text_;
    label_->setString(shown_);
    label_->setVisible(!text_.empty());
    placeholderLabel_->setVisible(text_.empty());
    placeCaret();
}

// Keeps the caret inside the box: a text longer than the box slides left.
void EditBox::placeCaret()
{
    const float middle = contentSize().height / 2;
    const float room = clip_->contentSize().width - kCaretWidth;
    const std::string_view shown = shown_;
    const float caretX =
        Label::measure(shown.substr(0, byteOffset(shown, caret_)), label_->fontName(), label_->fontSize());
    // With a clip 88 wide the room is 86; a caret at 100 gives a slide of -14 and is drawn at 86.
    // Outside editing the slide is 0, so a long text shows its start.
    const float slide = editing_ && caretX > room ? room - caretX : 0;
    label_->setPosition(slide, middle);
    placeholderLabel_->setPosition(0, middle);
    caretMark_->setPosition(slide + caretX, middle);
    caretMark_->setContentSize({kCaretWidth, label_->fontSize() > 0 ? label_->fontSize() : middle});
}

// --- Touches

void EditBox::setTouchPriority(int priority)
{
    priority_ = priority;
    // Off the scene the priority is only stored, and onEnter registers with it.
    if (isTouchRegistered()) {
        unregisterTouch();
        registerTouch(priority_, true);
    }
}

void EditBox::setEnabled(bool enabled)
{
    // Set before endEditing, so that a delegate calling beginEditing from editingEnded is refused.
    enabled_ = enabled;
    if (!enabled)
        endEditing();
    showBackground();
}

void EditBox::showBackground()
{
    // Disabled wins over pressed, and the pressed look also stays for as long as the box is
    // edited. A state without a background of its own falls back to the normal one.
    const int wanted = !enabled_ && backgrounds_[kDisabled]               ? kDisabled
                       : (pressed_ || editing_) && backgrounds_[kPressed] ? kPressed
                                                                          : kNormal;
    for (int i = 0; i < 3; ++i)
        if (backgrounds_[i])
            backgrounds_[i]->setVisible(i == wanted);
}

bool EditBox::contains(Point world) const
{
    return Rect{{0, 0}, contentSize()}.contains(convertToNodeSpace(world));
}

bool EditBox::onTouchBegan(Touch& touch)
{
    // The handler stays registered while the box or a parent is hidden, so visibility is checked
    // for each touch.
    if (!enabled_ || !isShownWithParents(*this) || !contains(touch.location))
        return false;
    pressed_ = true;
    showBackground();
    return true;
}

void EditBox::onTouchEnded(Touch& touch)
{
    pressed_ = false;
    showBackground();
    if (!contains(touch.location))
        return;
    beginEditing();
    // beginEditing may refuse, or the delegate may end editing at once, hence the second look at
    // editing_. Subtracting the label's slide turns a place in the clip into one in the text: 30
    // with a slide of -14 is 44.
    if (editing_)
        placeCaretAt(clip_->convertToNodeSpace(touch.location).x - label_->position().x);
}

// The caret goes to the gap between characters nearest to `x`, in points from the start of the text.
void EditBox::placeCaretAt(float x)
{
    const std::string_view shown = shown_;
    // Starts with the gap before the first character, which is also the answer for an empty text.
    size_t best = 0;
    float bestDistance = std::abs(x);
    for (size_t at = 0, count = 0; at < shown.size();) {
        at += utf8::sequenceLength(shown[at]);
        ++count;
        const float distance =
            std::abs(x - Label::measure(shown.substr(0, at), label_->fontName(), label_->fontSize()));
        // With characters 10 wide, x = 14 lies 14, 4 and 6 from the first three gaps, so the caret
        // goes to 1. On a tie the earlier gap stays.
        if (distance < bestDistance) {
            best = count;
            bestDistance = distance;
        }
    }
    caret_ = best;
    caretMark_->setVisible(true);
    placeCaret();
}

void EditBox::onTouchCancelled(Touch&)
{
    pressed_ = false;
    showBackground();
}

void EditBox::onEnter()
{
    Node::onEnter();
    registerTouch(priority_, true);
}

void EditBox::onExit()
{
    // Runs before the node's own exit, so the delegate hears editingEnded first.
    endEditing();
    unregisterTouch();
    Node::onExit();
}

}
