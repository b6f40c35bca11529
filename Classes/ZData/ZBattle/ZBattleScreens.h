// Every call from the battle rules out to the new-player guide and the sound effects, kept in one place so that no
// other file of the rules includes a screen. Until the guide plugs itself in, it reads as idle (no open step,
// nothing finished).
#pragma once

#include <functional>
#include <string_view>

class ZBattleScreens {
public:
    struct Hooks {
        /// The guide's open step (0 for none) and its last finished step.
        std::function<int()> guideOpenStep;
        std::function<int()> guideLastStep;
        std::function<void(int)> setGuideLastStep;
        /// In place of playing a sound effect once, when both the effect and the battle-effect settings are on.
        std::function<void(std::string_view)> playBattleEffect;
        /// Opens a guide step over the running scene, and finishes the open one.
        std::function<void(int step, bool enterAgain)> showGuideStep;
        std::function<void()> closeGuideStep;
        /// The guide's tip that a fighter at place 0..2 has full anger.
        std::function<void(int place)> showAngerTip;
    };

    static void setHooks(Hooks hooks);

    static int guideOpenStep();
    static int guideLastStep();
    static void setGuideLastStep(int step);
    static void showGuideStep(int step, bool enterAgain);
    static void closeGuideStep();
    static void showAngerTip(int place);
    static void playBattleEffect(std::string_view file);

private:
    static Hooks& hooks();
};
