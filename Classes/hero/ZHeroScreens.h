// How the hero screens reach each other and the main layer: opening a screen, the darkening between screens, the
// home view, and the popups that other parts of the game bring. The screens include this, not one another.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <cstdint>

namespace heroscreens {

/// Darkens the screen and then calls back.
void darken(engine::Callback<engine::Node*> done);
/// Removes the current screen and shows the whole home view.
void showHome();
/// Replaces the current screen with a full screen of the hero area at `z`, keeping only the home widgets it wants.
void replaceScreen(engine::Node* screen, bool infoBarOnly, int z);

/// The hero detail screen of an owned hero replaces the current screen; nothing happens for an unknown hero.
void openHeroDetail(int64_t heroId);
/// The item information popup of an item code (or a recruit key) over the running scene.
void openItemInfo(int itemCode);
/// The reveal of a freshly recruited hero over the running scene.
void showRecruitReveal(int heroCode, int grade, int star);

/// The soul-stone page of the hero centre; null while the game has none.
engine::Node* createSoulStoneShop();
void rebuildSoulStoneShop(engine::Node& page);

}
