// A signed-in player with a team of three who fights stage battles in the real battle scene, against the local
// server. Until the dungeon screens are part of the game, the battle starts as the stage list starts it: the start
// request goes out through the server link, and its reply is read and opens the battle as the stage list does.
#pragma once

#include "tests/journeys/hub/SignedIn.h"

#include <string_view>

class ZBattleLayer;
class ZBattleRoleInfo;

namespace battle_journey {

class BattleJourney : public hub::SignedIn {
protected:
    BattleJourney();
    /// Frames stepped without drawing them, for battles played at length: no screenshots then.
    struct Undrawn {};
    explicit BattleJourney(Undrawn);
    ~BattleJourney() override;

    /// Signs in with three heroes in the first team; the guide is finished.
    void signInWithTeam();
    /// Sends the start request for a stage and waits until the battle stands on the main layer.
    void startStage(int stage, int64_t friendId = 0);
    /// Waits until the player may command the fighters.
    bool waitForPlayerTurn(double seconds = 30);
    /// Waits until a result screen is shown.
    bool waitForResult(double seconds = 120);

    ZBattleLayer* battle() const;
    void expectMissingHeads();
    ZBattleRoleInfo& card(int pos) const;
    engine::Point cardPoint(int pos) const;
    /// Saves the screen as build/shots/battle/NAME.png.
    void shoot(std::string_view name);
};

}
