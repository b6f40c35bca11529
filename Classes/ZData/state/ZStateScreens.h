// Every call from the player's state to a screen, kept in one place so that no other file of the state includes a
// screen. Each call first finds the main layer and the screen it means, and does nothing when they are not shown:
// pushes arrive on the login screen and in battle as well. Until the main layer and those screens exist, the
// calls do nothing.
#pragma once

namespace zscreens {

/// The info bar's stamina, currencies and level.
void refreshMainHeroInfo();

/// The player's level rose or fell from `oldLevel`, which is not 0 (the first profile of a login shows nothing):
/// a shown formation strip is rebuilt, and outside battle, while the main layer allows it, the level-up popup opens.
void playerLevelChanged(int oldLevel, int newLevel);

/// Reports the player's level to the channel's analytics.
void reportPlayerLevel();

/// The shop's recharge page, when the shop is the current screen on that page.
void refreshChargePage();

/// The daily-task strip when it is shown, and the task page of the reward screen when that is the current screen.
void refreshDailyTasks();

/// The welfare centre's page buttons, when it is the current screen.
void refreshWelfareButtons();

/// The activity list, when the activity screen is the current screen.
void refreshActivityList();

/// The mail list, when the mail screen is the current screen.
void refreshMailList();

/// The mail red point of the main layer and the bottom menu's red points.
void refreshMailRedPoints();

/// The mysterious-shop page, when the shop is the current screen on that page.
void refreshMysteriousShop();

/// The soul-stone page, when the hero centre is the current screen.
void refreshSoulStoneShop();

}
