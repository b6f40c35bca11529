// Every call from the sign-in services into screens: the message dialog, the game's own exit dialog and the login
// screen's flag that reopens the framework login. The screens plug themselves in through `setHooks`; until one has,
// a dialog is only logged and the rest does nothing. The waiting overlay and the login scene go through the server
// link's own hooks.
#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <string>

class ZLoginScreens {
public:
    struct Hooks {
        /// A message dialog with an OK button, showing one text in one colour.
        std::function<void(const std::string& text, engine::Color colour)> promptDialog;
        /// The quit-the-game dialog.
        std::function<void()> exitGamePrompt;
        /// Asks the login screen to open the framework login when it is next entered.
        std::function<void()> reopenFrameworkLogin;
    };

    static void setHooks(Hooks hooks);

    static void promptDialog(const std::string& text, engine::Color colour);
    static void exitGamePrompt();
    static void reopenFrameworkLogin();
    /// Replaces the running scene with a new login scene.
    static void switchToLoginScene();
    static void openWait();
    static void closeWait();

private:
    static Hooks& hooks();
};
