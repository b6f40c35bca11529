// The pushes of friends, friend requests, battle friends, VIP rewards, fixed-shop counts and the arena.
#include "ZData/state/ZPlayer.h"

#include "ZData/pushes/ZPushReaders.h"

namespace {

// Refills a friend map from a push while keeping the records it already holds. resetInfo reads the
// player id itself as its first field, so the key is taken with getLong, not readLong. If the key
// step consumed the id, every field of the record would be read eight bytes too late.
void refillFriends(ZByteBuffer* buf, ZBucketMap<int64_t, std::unique_ptr<SFVFriendInfo>>& held)
{
    const int16_t count = buf->readShort();
    zpush::refillKeeping(
        buf, count, held, [](ZByteBuffer* b) { return b->getLong(); },
        [](std::unique_ptr<SFVFriendInfo>& entry, ZByteBuffer* b) {
            // An empty entry gets a new record. An existing one is overwritten in place, so its
            // address stays the same across pushes.
            if (!entry)
                entry = std::make_unique<SFVFriendInfo>();
            entry->resetInfo(b);
        });
}

// The count is taken in 64 bits so that callers with 16-bit and 32-bit counts can share this loop.
// The list ends early when the body is used up, so it may be shorter than the count.
std::vector<SPBattleFriendInfo> readBattleFriends(ZByteBuffer* buf, int64_t count)
{
    std::vector<SPBattleFriendInfo> list;
    for (int64_t i = 0; buf->hasEntry(i, count); ++i)
        list.emplace_back().initInfo(buf);
    return list;
}

}

void ZPlayer::refreshAddFriend(ZByteBuffer* buf)
{
    refillFriends(buf, addFriendList);
}

void ZPlayer::refreshFriend(ZByteBuffer* buf)
{
    refillFriends(buf, friends);
}

void ZPlayer::inviteBattleFriendMsgFunc(ZByteBuffer* buf)
{
    battleFriends.clear();
    const int16_t count = buf->readShort();
    for (auto& entry : readBattleFriends(buf, count))
        battleFriends.set(entry.brief.playerId, entry);
}

void ZPlayer::refreshfixedFriend(ZByteBuffer* buf)
{
    // This list counts in 32 bits where the battle-friend list counts in 16.
    const int32_t count = buf->readInt();
    // Kept as a list in the order sent, while the battle friends are keyed by player id.
    fixedFriends = readBattleFriends(buf, count);
}

void ZPlayer::refreshVipLevelItemGetVector(ZByteBuffer* buf)
{
    vipItemsGot.clear();
    const int32_t count = buf->readInt();
    for (int64_t i = 0; buf->hasEntry(i, count); ++i)
        vipItemsGot.push_back(buf->readInt());
}

void ZPlayer::refershFiexdShopInfo(ZByteBuffer* buf)
{
    const int32_t count = buf->readInt();
    zpush::readKeyed(buf, count, fixedShop, [](const SPFixedShop& shop) { return shop.id; });
}

void ZPlayer::refreshArenaInfo(ZByteBuffer* buf)
{
    // No team count is sent: three teams are read, each with as many ids as a team has slots.
    arenaTeams.assign(3, {});
    for (auto& team : arenaTeams)
        for (auto& id : team)
            id = buf->readLong();
    arenaChallengesLeft = buf->readShort();
    arenaChallengesBought = buf->readShort();
    arenaChallengePrice = buf->readInt();
    arenaFreeChallengeSecs = static_cast<float>(buf->readLong());
    arenaFreeRefreshes = buf->readShort();
    arenaRefreshPrice = buf->readInt();
    promotionRewardKind = buf->readShort();
    promotionRewardAmount = buf->readInt();
    // The old size must be taken before the clear, because it is compared with the new one at the
    // end.
    const size_t oldCount = defenceRecords.size();
    defenceRecords.clear();
    const int16_t count = buf->readShort();
    for (int64_t i = 0; buf->hasEntry(i, count); ++i) {
        auto record = std::make_unique<SPArenaDefensePlayerInfo>();
        record->initInfo(buf);
        // The key is read before the pointer is moved. Inside one call the order of the arguments
        // is not fixed, and the record could already be gone from the pointer.
        const int64_t key = record->recordId;
        defenceRecords.set(key, std::move(record));
    }
    // Growth marks a new record: 3 before and 4 now sets the flag, 3 and 3 clears it. With no
    // records before, as at the first push, the flag keeps its value.
    if (oldCount > 0)
        newDefenceRecord = oldCount < defenceRecords.size();
}

void ZPlayer::refreshArenaEnemyPlayerInfo(ZByteBuffer* buf)
{
    // A leading 0 means that an opponent follows. For other values nothing more is read and the
    // held opponent is emptied.
    if (buf->readShort() == 0)
        arenaEnemy.initInfo(buf);
    else
        arenaEnemy.clearData();
}
