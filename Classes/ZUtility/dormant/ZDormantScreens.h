// What the dormant widgets ask of the main layer, kept in one place so that no other file of the toolkit reaches it.
#pragma once

#include <functional>
#include <string>

/// The main layer plugs itself in through `setHooks`; until it has, the calls do nothing.
class ZDormantScreens {
public:
    struct Hooks {
        /// Writes the text into the info bar's stamina label, when the info bar is shown.
        std::function<void(const std::string&)> showInfoBarStamina;
    };

    static void setHooks(Hooks hooks);
    static void showInfoBarStamina(const std::string& text);

private:
    static Hooks& hooks();
};
