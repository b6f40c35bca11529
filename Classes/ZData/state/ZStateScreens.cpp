#include "ZData/state/ZStateScreens.h"

// The main layer, the shop, the welfare centre, the activity list, the mail screen, the hero centre and the
// analytics bridge fill in their entries as they join the game.

namespace zscreens {

namespace {

Hooks& hooks()
{
    static Hooks installed;
    return installed;
}

template <class Hook, class... Args>
void call(const Hook& hook, Args... args)
{
    // A copy, so that a screen may replace the hooks from inside its own.
    if (const auto run = hook)
        run(args...);
}

}

void setHooks(Hooks installed)
{
    hooks() = std::move(installed);
}

void refreshMainHeroInfo()
{
    call(hooks().refreshMainHeroInfo);
}

void playerLevelChanged(int oldLevel, int newLevel)
{
    call(hooks().playerLevelChanged, oldLevel, newLevel);
}

void reportPlayerLevel()
{
    call(hooks().reportPlayerLevel);
}

void refreshChargePage()
{
    call(hooks().refreshChargePage);
}

void refreshDailyTasks()
{
    call(hooks().refreshDailyTasks);
}

void refreshWelfareButtons()
{
    call(hooks().refreshWelfareButtons);
}

void refreshActivityList()
{
    call(hooks().refreshActivityList);
}

void refreshMailList()
{
    call(hooks().refreshMailList);
}

void refreshMailRedPoints()
{
    call(hooks().refreshMailRedPoints);
}

void refreshMysteriousShop()
{
    call(hooks().refreshMysteriousShop);
}

void refreshSoulStoneShop()
{
    call(hooks().refreshSoulStoneShop);
}

}
