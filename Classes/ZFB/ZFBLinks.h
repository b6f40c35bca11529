// The one way from the dungeon screens into the battle scene, and the
// chapter name that the chapter map leaves for the battle to show.
#pragma once

#include <memory>
#include <string>

namespace fblinks {

/// Shows the battle scene for a battle that the server has started; the battle manager already holds its data.
/// False when the battle scene could not be made.
bool startBattle(int battleType, int battleId, const std::string& battleName, bool replay);

/// The name of the chapter being played, set when a chapter is opened.
std::string& battleName();

}

class ZHero;
namespace engine {
class Node;
}

namespace fblinks {

/// The read-only hero detail screen of another player's hero, built whole; it takes the hero over.
engine::Node* otherHeroDetail(std::unique_ptr<ZHero> hero);
/// Shows that screen over the running scene, centred on the window and kept as the main layer's other screen, so
/// that the next screen change removes it. Nothing happens without a hero, a main layer or a running scene.
void showOtherHero(std::unique_ptr<ZHero> hero);

}
