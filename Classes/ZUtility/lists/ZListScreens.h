// What the scroll pages and drag lists ask of the new-player guide and the main layer, kept in one place so that no
// other file of the toolkit reaches them.
#pragma once

#include <functional>

/// The guide and the main layer plug themselves in through `setHooks`. Until the guide has, the lists behave as for a
/// player past the guide; until the main layer has, the remembered list position goes nowhere.
class ZListScreens {
public:
    struct Hooks {
        /// The last step of the new-player guide that the player has finished.
        std::function<int()> lastFinishedGuideStep;
        /// Keeps the scroll fraction (0..1) of the page last flung or snapped back on the main layer, so that a
        /// screen can restore its list; called only while the main layer exists.
        std::function<void(float)> rememberListFraction;
    };

    /// Lists neither scroll nor fling until the guide is past this step; rows can still be tapped.
    static constexpr int kLastGuideStepWithoutScrolling = 71;

    static void setHooks(Hooks hooks);

    static bool guideAllowsScrolling();
    static void rememberListFraction(float fraction);

private:
    static Hooks& hooks();
};
