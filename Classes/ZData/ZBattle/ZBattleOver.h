// The battle result that the client sends at the end of a battle, and the server's answer to it.
#pragma once

#include "ZData/ZBattle/ZRiftCheck.h"
#include "ZData/net/ZNetMessages.h"

#include <cstdint>
#include <memory>

class ZByteBuffer;

namespace zbattle {

inline constexpr ZNetMsg kBattleOverMsg{4, 3};
inline constexpr ZNetMsg kBattleOverReplyMsg{4, 4};

/// The whole battle result from the battle manager's record and damage total: the add-friend flag and the outcome;
/// for a space rift the damage total and its check value; for a win and for every space rift the record, after the
/// dead count has been written into it. The same call makes the message sent again after a re-login.
std::unique_ptr<ZByteBuffer> battleOverRequest(bool won, int battleType, bool addFriendAsFriend, int deadNum);

/// The server's answer. Any status or result but 0 makes the battle lost, whatever the client sent; the levels and
/// amounts are read only after a win, and otherwise keep their starting values.
struct SBattleOverReply {
    bool won = false;
    int32_t levelBefore = 1;
    int32_t levelAfter = 1;
    int64_t expBefore = 0;
    int64_t expAfter = 0;
    int64_t goldBefore = 0;
    int64_t goldAfter = 0;
    int64_t energyBefore = 0;
    int64_t energyAfter = 0;
    /// The fourth amount, whose gain the space-rift result shows.
    int64_t fourthBefore = 0;
    int64_t fourthAfter = 0;

    /// Reads the body after the module and the command.
    static SBattleOverReply read(ZByteBuffer* buf);
};

}
