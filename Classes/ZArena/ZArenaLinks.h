// Every call from the arena and activity screens out to screens that other parts of the game bring: the battle
// scene, the team formation screen and the read-only detail of another player's hero. Each is one function here,
// so that joining one of those screens is a one-line change in this file.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class ZHero;

namespace arena {

/// Fills the battle's exits that the arena and the space rift answer: the arena result popup, the arena hall on its
/// race tab and the space-rift result popup. The other exits stay as they are.
void installBattleExits();

/// Opens the battle scene for a battle whose start reply the battle manager has just read.
void startBattle(int battleType, int64_t battleId, const std::string& battleName, bool isAdjust);

/// Replaces the current screen with the team formation screen (showing the info bar only). False while the game has
/// no such screen; the caller then stays where it is.
bool openTeamScreen(int team, int mode, int editState);

/// Removes the handler of a message only when `self` registered it: a screen rebuilt by back navigation is made
/// before the old one goes, and the old one must not take the new one's handlers with it.
void removeOwnHandler(int32_t id, const engine::Object* self);

/// A toast through the main layer's queue: red for refusals, white otherwise.
void toast(std::string_view text, bool red);
/// The click sound of a refusal.
void playRefusalSound();

/// Replaces the main layer's current screen with the screen that `make` builds, with the info bar, the marquee and
/// the bottom menu. The old screen goes first: its change of screens drops the temporary sheets, which the new one
/// loads as it builds.
bool openScreen(const std::function<engine::Node*()>& make);

}

namespace arena {

/// The exchange shop of a special currency (4: arena honour, 1: space rift); null while the game has no shops.
engine::Node* prestigeShop(int type);

}

namespace arena {

/// An animation of the cache ("ea/name.ExportJson,100") playing one movement at a point; null when it is missing.
engine::Node* addAnimation(engine::Node& parent, std::string_view spec, std::string_view movement, engine::Point at,
                           int z = 0);

}

struct SPLingShi;

namespace arena {

/// The buy dialog of one exchange good; null while the game has no shops.
engine::Node* shopPrompt(const SPLingShi& good);

}
