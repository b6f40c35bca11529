// Every screen of other areas that a battle opens when it ends, kept in one place so that no battle file includes
// them: the arena and space-rift result popups, the arena hall, the shop and the hero centre that the defeat screen
// offers, and the popups of the home view that a victory brings up. Each screen's area fills in its entry; until
// then an entry reads as missing and the battle goes home instead.
#pragma once

#include "engine/core/Callback.h"

#include <functional>

namespace engine {
class Node;
}

class ZBattleExits {
public:
    struct Hooks {
        /// The arena result popup, placed on the running scene: won or lost, the score change and a second value;
        /// `close` runs when the player closes it.
        std::function<engine::Node*(bool won, double score, int value, engine::Callback<engine::Node*> close)>
            arenaResult;
        /// The arena hall, a new full screen.
        std::function<engine::Node*()> arenaHall;
        /// The space-rift result popup: the damage total, the rift currency and the gold gained.
        std::function<engine::Node*(int damage, int currency, int gold, engine::Callback<engine::Node*> close)>
            riftResult;
        /// The shop at a tab, and the hero centre, as new full screens.
        std::function<engine::Node*(int tab)> shopView;
        std::function<engine::Node*()> heroCenter;
        /// The level-up popup of the home view.
        std::function<void(int oldLevel, int newLevel)> levelUp;
        /// The prompt that a feature module has opened, and the guide's tip of a daily task with its reward waiting.
        std::function<void(int key)> moduleOpened;
        std::function<void(int task)> taskTip;
    };

    static void setHooks(Hooks hooks);
    static const Hooks& hooks();

private:
    static Hooks& installed();
};
