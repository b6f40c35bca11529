/*
 * Routes text and keys from the host to the one focused client. The focus is held in two parts:
 * `owner_` is weak and tells whether the client still lives, while `client_` is a bare pointer to
 * the same object's input side, followed only when the owner has been seen alive. Entry points
 * that act on the client call `forgetDeadClient` first, which clears a stale pointer. Each change
 * of focus ends in `tellKeyboard`, which opens the keyboard at once but closes it through a posted
 * task.
 */
#include "engine/input/TextInput.h"

#include "engine/core/MainThread.h"
#include "engine/scene/Director.h"

namespace engine {

TextInput& TextInput::instance()
{
    static TextInput input;
    return input;
}

TextInputClient* TextInput::current() const
{
    return owner_ ? client_ : nullptr;
}

void TextInput::typed(std::string_view text)
{
    forgetDeadClient();
    // The client may give up the last other reference to itself while it handles the text; this
    // one keeps it alive until the call returns.
    const Ref<Object> keep = owner_.get();
    if (auto* client = current(); client && !text.empty())
        client->insertText(text);
}

void TextInput::pasted(std::string_view text)
{
    typed(text);
}

void TextInput::keyPressed(TextKey key)
{
    forgetDeadClient();
    const Ref<Object> keep = owner_.get();
    if (auto* client = current())
        client->editKey(key);
}

void TextInput::setKeyboardListener(std::function<void(bool)> listener)
{
    keyboard_ = std::move(listener);
}

void TextInput::focus(Object* owner, TextInputClient* client)
{
    forgetDeadClient();
    if (owner_.get() == owner)
        return;
    // The new focus is stored before the old client is told, so an `inputDetached` that asks about
    // the focus, or moves it again, already sees the new state.
    const Ref<Object> previous = owner_.get();
    TextInputClient* previousClient = client_;
    owner_ = owner;
    client_ = client;
    watchSceneSwitches();
    if (previous)
        previousClient->inputDetached();
    tellKeyboard();
}

void TextInput::release(const Object* client)
{
    forgetDeadClient();
    const Ref<Object> previous = owner_.get();
    if (!previous || (client && client != previous.get()))
        return;
    TextInputClient* previousClient = client_;
    owner_.reset();
    client_ = nullptr;
    previousClient->inputDetached();
    tellKeyboard();
}

void TextInput::forgetDeadClient()
{
    // A set `client_` with an empty `owner_` marks a client that died while focused.
    if (!client_ || owner_)
        return;
    client_ = nullptr;
    tellKeyboard();
}

void TextInput::tellKeyboard()
{
    if (hasFocus() && !keyboardOpen_) {
        keyboardOpen_ = true;
        if (keyboard_)
            keyboard_(true);
    } else if (!hasFocus() && keyboardOpen_) {
        // Looks again when the task runs. After a release and a new focus in the same frame,
        // `keyboardOpen_` is still true and a client is focused, so the listener hears nothing; of
        // two queued closings, the second finds the flag already false.
        postToMainThread([] {
            auto& input = TextInput::instance();
            if (input.hasFocus() || !input.keyboardOpen_)
                return;
            input.keyboardOpen_ = false;
            if (input.keyboard_)
                input.keyboard_(false);
        });
    }
}

bool TextInput::isFocused(const Object* client) const
{
    return client && owner_.get() == client;
}

bool TextInput::hasFocus() const
{
    return current() != nullptr;
}

// The director forgets its listeners when it is purged; the token dies with the listener, and the next focus
// registers a new one.
void TextInput::watchSceneSwitches()
{
    if (!sceneWatch_.expired())
        return;
    auto token = std::make_shared<int>(0);
    sceneWatch_ = token;
    Director::instance().addSceneSwitchListener([token] { TextInput::instance().release(); });
}

}
