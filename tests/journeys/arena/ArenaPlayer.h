// The arena journeys' player: a role well into the game with heroes in all three arena teams, signed in at the home
// view, and the ways to reach the arena's screens from there.
#pragma once

#include "tests/journeys/hub/SignedIn.h"

#include <string>
#include <string_view>
#include <utility>

class ZArenaSettlement;
class ZPBPUpPrompt;

namespace arena_journeys {

class ArenaPlayer : public hub::SignedIn {
protected:
    /// Screenshots go to build/shots/AREA.
    explicit ArenaPlayer(std::string area = "arena") : SignedIn(std::move(area)) {}

    /// Signs in as a level-30 player with three arena teams; `change` shapes the role further.
    void signInForArena(const Change& change = {});
    /// The id of a computer player of the arena, by name.
    int64_t computerPlayer(std::string_view name);
    /// Taps the named control and waits until `then` is on screen.
    void tapAndWaitFor(std::string_view control, std::string_view then);
    /// Waits until a control of that name is on screen.
    bool waitFor(std::string_view name);
    /// Taps tab `index` of the shown tab bar named `bar`.
    void tapTab(std::string_view bar, int index);
    localserver::Role stored();
    /// Lets the battle on screen begin, then finishes it as its skip does and waits for the arena result popup.
    bool playToTheResult();
    /// The arena result popup on the running scene, or null.
    static ZArenaSettlement* shownResult();
    /// Whether the result popup on screen is a victory.
    static bool resultWon();
    /// Closes the result popup with a tap and waits for the hall.
    void closeTheResult();
    /// The "not enough" dialog on screen, or null.
    static ZPBPUpPrompt* shownOffer();
};

}
