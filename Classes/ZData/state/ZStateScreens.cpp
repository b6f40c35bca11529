#include "ZData/state/ZStateScreens.h"

// The main layer, the shop, the welfare centre, the activity list, the mail screen, the hero centre and the
// analytics bridge are not part of the game yet, so there is nothing to refresh.

namespace zscreens {

void refreshMainHeroInfo() {}

void playerLevelChanged(int /*oldLevel*/, int /*newLevel*/) {}

void reportPlayerLevel() {}

void refreshChargePage() {}

void refreshDailyTasks() {}

void refreshWelfareButtons() {}

void refreshActivityList() {}

void refreshMailList() {}

void refreshMailRedPoints() {}

void refreshMysteriousShop() {}

void refreshSoulStoneShop() {}

}
