// Owns the signed-in player's state and keeps it current from the server's pushes.
#pragma once

#include "ZData/state/ZPlayer.h"
#include "ZUtility/ZSingleton.h"

#include <cstdint>
#include <memory>
#include <span>

/// Made once at start-up, it registers a handler for each of the 34 pushes of the player state and hands the
/// countdowns to the timer tick; the player lives as long as the manager, across logins.
class ZPlayerManager : public ZSingleton<ZPlayerManager> {
public:
    /// One push: its module and command, the name of its handler, and the player operation that applies it.
    struct SPush {
        int16_t module;
        int16_t command;
        const char* handler;
        void (ZPlayer::*apply)(ZByteBuffer*);

        constexpr int32_t id() const { return module * 65536 + command; }
    };

    std::unique_ptr<ZPlayer> player;
    /// The battle friend chosen for the next dungeon battle, 0 for none; the battle request carries it.
    int64_t battleFriendId = 0;
    /// The add-as-friend toggle of the battle-friend choice (its auto-add switch) when the friend was chosen; the
    /// battle result sends it.
    bool addBattleFriendAsFriend = false;
    /// Whether a battle friend was chosen rather than skipped; the result screens' retry offers one only then.
    bool battleFriendChosen = false;

    ZPlayerManager();
    ~ZPlayerManager() override;

    /// The registered pushes, in module order.
    static std::span<const SPush> pushes();

    /// The tick of every countdown of the player state; the timer manager calls it once a frame.
    void updateTime(float dt) { player->updateTime(dt); }

    /// Equipment travels inside the hero list, so this handler is not registered.
    void playerEquipInfoMsgFunc(ZByteBuffer* buf) { player->refreshEquipInfo(buf); }
};
