// How the hero screens reach each other and the main layer: opening a screen, the darkening between screens, the
// home view, and the popups that other parts of the game bring. The screens include this, not one another.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace heroscreens {

/// Darkens the screen and then calls back.
void darken(engine::Callback<engine::Node*> done);
/// Removes the current screen and shows the whole home view.
void showHome();
/// Replaces the current screen with a full screen of the hero area at `z`, keeping only the home widgets it wants.
void replaceScreen(engine::Node* screen, bool infoBarOnly, int z);

/// The hero detail screen of an owned hero replaces the current screen; nothing happens for an unknown hero.
void openHeroDetail(int64_t heroId);
/// The detail screen of an owned hero, built whole; null for a hero the player does not have.
engine::Node* heroDetail(int64_t heroId);
/// The hero centre on its list replaces the current screen.
void openHeroCentre();
/// The main layer stops pointing at another player's hero screen that is closing.
void forgetOtherHeroScreen(engine::Node* screen);
/// The soul-stone panel of a recruitable hero, by its recruit key, over the running scene.
void openItemInfo(int recruitKey);
/// The reveal of a freshly recruited hero over the running scene.
void showRecruitReveal(int heroCode, int grade, int star);

/// The three growth screens, which the training page opens for a hero.
enum class Growth { Level, Evolution, Advancement };
void openGrowthScreen(Growth screen, int64_t heroId);
/// The upgrade popups of a piece or a skill of an owned hero, over its detail screen.
enum class UpgradePanel { Equipment, Skill };
void openUpgradePanel(UpgradePanel panel, int slot, int64_t heroId);
/// Rich text starts a line at a backslash and an n; a table text may carry real line breaks instead.
std::string withRichBreaks(std::string_view text);
/// A toast through the main layer's queue.
void toast(const std::string& text, bool red);

/// Puts a popup at the middle of the window on the running scene, above the screens.
void showPopup(engine::Node* popup);
/// The bag on show is built again on its tab, without its slide-in, and replaces itself.
void rebuildBagIfShown();
/// The bag on a tab, built whole.
engine::Node* bag(int tab);
void refreshInfoBar();

/// Gives the battle's defeat screen its way to the hero centre.
void installBattleExits();

/// The soul-stone page of the hero centre; null while the game has none.
engine::Node* createSoulStoneShop();
void rebuildSoulStoneShop(engine::Node& page);

}
