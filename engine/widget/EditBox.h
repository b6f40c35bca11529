// A one-line text field on a background: placeholder, masking, a limit in characters, a caret and editing events.
#pragma once

#include "engine/core/WeakInterface.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace engine {

class EditBox;
class Label;
class Sprite;

/// Told what happens in an edit box. Every method has an empty default.
class EditBoxDelegate {
public:
    virtual void editingBegan(EditBox& box);
    /// After every change by the user: typing, deleting, pasting. Not after `setText`.
    virtual void textChanged(EditBox& box, const std::string& text);
    virtual void editingEnded(EditBox& box);
    /// The return key; editing has ended just before.
    virtual void returnPressed(EditBox& box);

protected:
    ~EditBoxDelegate() = default;
};

/// Which characters the box takes; the others are dropped from what is typed or pasted.
enum class InputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
/// Password shows every character as a dot.
enum class InputFlag { Password, Sensitive, InitialCapsWord, InitialCapsSentence, InitialCapsAll };
/// The label of the return key on an on-screen keyboard; a desktop ignores it.
enum class ReturnType { Default, Done, Send, Search, Go };

/// A tap on the box focuses it, and so does `beginEditing`; a tap anywhere else, the return key, `endEditing`,
/// leaving the scene and any scene switch end editing. Anchored at its centre. Touches are claimed at the box's touch
/// priority (default -128), swallowed, and only inside the box.
class EditBox : public Node, public TextInputClient {
public:
    /// The backgrounds are stretched to the box; the pressed one shows while a finger is on the box and the disabled
    /// one while the box is disabled. Any of them may be null.
    static EditBox* create(Size size, Node* normal, Node* pressed = nullptr, Node* disabled = nullptr);
    EditBox();
    ~EditBox() override;

    void setText(std::string_view text);
    const std::string& text() const { return text_; }
    void setPlaceholder(std::string_view text);
    const std::string& placeholder() const;

    void setFont(std::string_view font, float size);
    void setFontColor(Color color);
    void setPlaceholderFont(std::string_view font, float size);
    void setPlaceholderFontColor(Color color);

    /// In characters, not bytes; 0 takes any length. Longer text, also from `setText`, is cut.
    void setMaxLength(size_t characters);
    size_t maxLength() const { return maxLength_; }
    void setInputMode(InputMode mode) { mode_ = mode; }
    InputMode inputMode() const { return mode_; }
    void setInputFlag(InputFlag flag);
    InputFlag inputFlag() const { return flag_; }
    void setReturnType(ReturnType type) { returnType_ = type; }
    ReturnType returnType() const { return returnType_; }

    /// Takes effect at once, also while the box is on screen.
    void setTouchPriority(int priority);
    int touchPriority() const { return priority_; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    template <class T>
    void setDelegate(T* delegate)
    {
        delegate_ = WeakInterface<EditBoxDelegate>(delegate);
    }
    void clearDelegate() { delegate_ = nullptr; }

    void beginEditing();
    void endEditing();
    bool isEditing() const { return editing_; }
    /// In characters from the start of the text.
    size_t caretPosition() const { return caret_; }
    bool isCaretShown() const;

    /// What the box shows: the text, its mask, or nothing when the placeholder shows.
    const std::string& shownText() const;
    Label* textLabel() const { return label_; }
    Label* placeholderLabel() const { return placeholderLabel_; }

    void setContentSize(Size size) override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

    // TextInputClient
    void insertText(std::string_view text) override;
    void editKey(TextKey key) override;
    void inputDetached() override;

protected:
    /// What `create` does to a fresh box; boxes of derived classes are set up with it too.
    void setUp(Size size, Node* normal, Node* pressed, Node* disabled);
    void onEnter() override;
    void onExit() override;

private:
    class OutsideTaps;
    bool contains(Point world) const;
    void watchOutsideTaps(bool watch);
    void finishEditing();
    void changed();
    void refresh();
    void placeCaret();
    void placeCaretAt(float x);
    void showBackground();
    void blink(float dt);
    std::string accepted(std::string_view typed) const;

    std::string text_;
    std::string shown_;
    size_t caret_ = 0;
    size_t maxLength_ = 0;
    InputMode mode_ = InputMode::Any;
    InputFlag flag_ = InputFlag::InitialCapsAll;
    ReturnType returnType_ = ReturnType::Default;
    int priority_ = -128;
    bool enabled_ = true;
    bool editing_ = false;
    bool pressed_ = false;
    bool explicitPlaceholderFont_ = false;

    Ref<Node> backgrounds_[3];
    Ref<Node> clip_;
    Ref<Label> label_;
    Ref<Label> placeholderLabel_;
    Ref<Sprite> caretMark_;
    Ref<OutsideTaps> outside_;
    WeakInterface<EditBoxDelegate> delegate_;
};

}
