// Other players as the server summarises them: friends, friend requests and the players offered to assist in battle.
#pragma once

#include <cstdint>
#include <string>

class ZByteBuffer;

/// A summary of another player with the hero it shows. The values without a name are carried for the server.
struct SPPlayerBriefInfo {
    int64_t playerId = 0;
    std::string name = " ";
    int16_t level = 1;
    int16_t vipLevel = 0;
    int64_t value1 = 0;
    int64_t value2 = 0;
    int32_t value3 = 0;
    int16_t value4 = 1;
    int16_t value5 = 0;
    int16_t value6 = 0;
    int64_t heroId = 0;
    int32_t heroCode = 0;
    int16_t heroLevel = 1;
    /// Shown as this number plus one.
    int16_t heroStars = 0;
    /// The colour of the card's frame.
    int16_t heroGrade = 0;
    /// The colour of the leader-skill mark.
    int16_t leaderSkillLevel = 0;
    int64_t value7 = 0;
    int32_t value8 = 0;
    int16_t value9 = 0;
    int16_t value10 = 0;
    int16_t value11 = 0;

    void initBriefPlayerData(ZByteBuffer* buf);
    void initBriefPlayerData(const SPPlayerBriefInfo& other) { *this = other; }
};

/// One friend, or one player who asked to become a friend.
struct SFVFriendInfo {
    int64_t playerId = 0;
    std::string name;
    int16_t level = 1;
    int16_t vipLevel = 0;
    int64_t combatPower = 0;
    /// Milliseconds since the player was last online, or since the request for a request.
    int64_t offlineTime = 0;
    /// The add-friend page lists the requests with 1 first, then those with 0, and no others.
    int16_t requestOrder = 0;
    /// 1 when a stamina gift from this friend waits to be collected.
    int16_t giftToCollect = 0;
    /// 1 when the player may send this friend a stamina gift.
    int16_t canGive = 0;
    int64_t heroId = 0;
    int32_t heroCode = 0;
    int16_t heroLevel = 1;
    /// Shown as this number plus one.
    int16_t heroStars = 0;
    /// The frame picture.
    int16_t heroGrade = 0;
    int16_t value4 = 0;

    void resetInfo(ZByteBuffer* buf);
};

/// A player offered to assist in a battle.
struct SPBattleFriendInfo {
    /// 0 a friend, 1 a stranger (an adventurer).
    int16_t kind = 0;
    /// The gold that taking this player along costs.
    int64_t price = 0;
    SPPlayerBriefInfo brief;

    void initInfo(ZByteBuffer* buf);
};
