/*
 * Keeps one shared set of hooks, empty until setHooks() replaces it as a whole.
 */
#include "ZBattle/ZBattleExits.h"

#include <utility>

ZBattleExits::Hooks& ZBattleExits::installed()
{
    static Hooks hooks;
    return hooks;
}

void ZBattleExits::setHooks(Hooks hooks)
{
    installed() = std::move(hooks);
}

const ZBattleExits::Hooks& ZBattleExits::hooks()
{
    return installed();
}
