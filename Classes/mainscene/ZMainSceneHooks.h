// Every call from the main layer and its home widgets into screens, popups and services of other areas: the full
// screens that the menus open, the popups of the home view, the guide, the toasts and dialogs, the login scene and
// the channel's statistics. Each has a plain function here, so that no other file of the main scene includes another
// screen. A screen that cannot be built comes back null, and its button leaves what is shown as it is.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

class ZByteBuffer;

namespace mainhooks {

// --- Full screens, each made and built whole; null while the game lacks it.
engine::Node* heroCenter(int tab);
engine::Node* bag(int tab);
engine::Node* shop();
engine::Node* friends(int tab);
engine::Node* settingsMenu();
engine::Node* mailScreen(int tab);
engine::Node* chapterMap(int tab, float scroll);
engine::Node* arena(int tab);
engine::Node* exploration(int tab);
engine::Node* activities();
engine::Node* rewards(int tab, float scroll);
engine::Node* teamFormation(int team, int mode, int editState);
engine::Node* heroDetail(int64_t heroId);
/// The shop showing one of its tabs: 1 the shop list, 2 the mysterious shop, 3 the charge list.
engine::Node* shopOnTab(int tab);
/// A chapter's stage list: its stage ids as a comma list and its name.
engine::Node* stageList(const std::string& stages, const std::string& name);
/// The hero detail screen of an owned hero on one of its tabs (1 equipment, 2 skills); null for another hero.
engine::Node* heroDetailOnTab(int64_t heroId, int tab);
engine::Node* welfare(int tab);

/// What kind of screen is current, for the menu's "already shown" test and the pushes that refresh one screen.
enum class ScreenKind { None, HeroCenter, Bag, Shop, Friends, Settings, Mail, Battle, Sweep, Other };
ScreenKind kindOf(const engine::Node* screen);

/// Plays the exit effect of the shop, the friends screen or the bag, then calls back; at once for any other.
void playExitEffect(engine::Node* screen, engine::Callback<> done);
void refreshShopVip(engine::Node* shop);

// --- Popups and widgets of the home view that other changes bring.
engine::Node* giftIcon(engine::Callback<engine::Node*> onClick);
engine::Node* onlineRewardIcon();
engine::Node* taskStrip();
engine::Node* signInPopup();
void showVip(int enterType);
void showLevelUp(int oldLevel, int newLevel);

// --- The new-player guide: the last finished step, -1 while the game has no guide, and the open step.
int guideLastStep();
int guideOpenStep();
void guideShowStep(int step);
void guideCloseCurStep();
void closeTaskTip();

// --- Toasts, dialogs and the darkening.
/// A toast of one text, red or white; null while the game has no toasts.
engine::Node* toast(std::string_view text, bool red);
/// A toast of a text with colour mark-up.
engine::Node* markupToast(std::string_view text);
/// The OK dialog with one text in a colour. Without dialogs the OK action runs at once: the dialog would only
/// have held it until the player confirmed.
void openPrompt(std::string_view text, engine::Color colour, engine::Callback<engine::Node*> onOk);
/// Darkens the screen for half a second and then calls back; without the darkening, calls back at once.
void darken(engine::Callback<engine::Node*> done);
void openWait();
void closeWait();
void showQuitDialog();

// --- Accounts, the login scene and the channel.
void clearLoginToken();
void toLoginScene();
/// The periodic refresh of the server list, with no result callback.
void refreshServerList();
std::string channelId();
std::string subChannel();
/// The framework's exit page, or the game's own quit dialog when the framework has none.
void exitThroughFramework();
/// The UC channel's exit dialog.
void exitThroughUc();
/// Tells the channel's statistics who is playing; once per new main layer.
void reportUserInfo();

/// The lit arena grade picture of a score; empty while the game has no arena.
std::string arenaGradePicture(double score);

}
