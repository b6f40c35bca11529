// The keyboard as a text source: the host forwards typed text and editing keys, and one focused field receives them.
#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <functional>
#include <string_view>

namespace engine {

enum class TextKey { Backspace, Delete, Return, Left, Right, Home, End };

/// What a focused field does with the keyboard. The field is also the object that `TextInput::focus` is given.
class TextInputClient {
public:
    virtual void insertText(std::string_view text) = 0;
    virtual void editKey(TextKey key) = 0;
    /// The focus went elsewhere, or the scene changed.
    virtual void inputDetached() = 0;

protected:
    ~TextInputClient() = default;
};

/// One per process, main thread only. At most one client is focused; focusing another detaches the first. A scene
/// switch detaches the client. The client is held weakly: a field that dies simply loses the focus.
class TextInput {
public:
    static TextInput& instance();

    // --- From the host.
    /// Text as typed (one or more characters, UTF-8), for example from an SDL text-input event.
    void typed(std::string_view text);
    /// The clipboard's text on a paste key: one change for the whole text.
    void pasted(std::string_view text);
    void keyPressed(TextKey key);
    /// Told true when a client takes the focus, and false in the next frame when by then no client has it, so that
    /// focus passing from one field to another keeps the keyboard open. The host shows the on-screen keyboard or
    /// starts the system's text input.
    void setKeyboardListener(std::function<void(bool open)> listener);

    // --- For fields.
    template <class Client>
    requires std::derived_from<Client, Object> && std::derived_from<Client, TextInputClient>
    void focus(Client* client) { focus(static_cast<Object*>(client), static_cast<TextInputClient*>(client)); }
    /// Detaches the focused client, telling it so; does nothing when `client` is given and is not the focused one.
    void release(const Object* client = nullptr);
    bool isFocused(const Object* client) const;
    bool hasFocus() const;
    /// Closes the keyboard when the focused client has died; a dying field calls it.
    void forgetDeadClient();

private:
    TextInput() = default;
    void focus(Object* owner, TextInputClient* client);
    TextInputClient* current() const;
    void watchSceneSwitches();
    void tellKeyboard();

    Weak<Object> owner_;
    TextInputClient* client_ = nullptr;
    std::function<void(bool)> keyboard_;
    bool keyboardOpen_ = false;
    std::weak_ptr<int> sceneWatch_;
};

}
