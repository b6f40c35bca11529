/*
 * Builds the battle result from the manager's damage total and record, and parses the server's
 * answer. Both sides depend on field order alone, so writes and reads must keep their sequence.
 */
#include "ZData/ZBattle/ZBattleOver.h"

#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/format/ZByteBuffer.h"

namespace zbattle {

std::unique_ptr<ZByteBuffer> battleOverRequest(bool won, int battleType, bool addFriendAsFriend, int deadNum)
{
    auto* manager = ZBattleManager::instance();
    auto msg = kBattleOverMsg.request();
    msg->writeInt(addFriendAsFriend ? 1 : 0);
    // A win is sent as 0, a loss as 1.
    msg->writeInt(won ? 0 : 1);
    const bool rift = battleType == ZBattleManager::SpaceRift;
    if (rift) {
        msg->writeLong(manager->allHurtValue);
        msg->writeLong(riftCheckValue(manager->allHurtValue));
    }
    if (won || rift) {
        auto* record = manager->getBattleRecord();
        // The dead count goes in first because the next call serialises it.
        record->setDeadNum(deadNum);
        record->getBattleRecordData(msg.get());
    }
    return msg;
}

SBattleOverReply SBattleOverReply::read(ZByteBuffer* buf)
{
    SBattleOverReply reply;
    // A nonzero first number ends the test, so the second is then left unread.
    if (buf->readInt() != 0 || buf->readInt() != 0)
        return reply;
    reply.won = true;
    reply.levelBefore = buf->readInt();
    reply.levelAfter = buf->readInt();
    // The list order is the order of the longs in the message.
    for (int64_t* amount : {&reply.expBefore, &reply.expAfter, &reply.goldBefore, &reply.goldAfter, &reply.energyBefore,
                            &reply.energyAfter, &reply.fourthBefore, &reply.fourthAfter})
        *amount = buf->readLong();
    return reply;
}

}
