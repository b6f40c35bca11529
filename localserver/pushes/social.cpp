// Friends, friend requests and battle friends; each entry shows the other player as they are now.
#include "localserver/pushes/Push.h"

namespace localserver {

namespace {

using namespace push;

void writeShownHero(ZByteBuffer& b, const Hero* hero)
{
    const Hero none;
    const Hero& h = hero ? *hero : none;
    b.writeLong(h.id);
    b.writeInt(h.code);
    b.writeShort(static_cast<int16_t>(h.level));
    b.writeShort(static_cast<int16_t>(h.star()));
    b.writeShort(static_cast<int16_t>(h.grade()));
}

/// One friend or request; `time` is how long ago the request came or the friend was last online.
void writeFriendEntry(ZByteBuffer& b, const Role& other, int64_t time, int32_t listedFirst, const Friend& gifts)
{
    keepRoom(b);
    b.writeLong(other.playerId);
    b.writeString(other.profile.name);
    b.writeShort(static_cast<int16_t>(other.profile.level));
    b.writeShort(static_cast<int16_t>(other.profile.vipLevel));
    b.writeLong(other.profile.power);
    b.writeLong(time);
    b.writeShort(static_cast<int16_t>(listedFirst));
    b.writeShort(static_cast<int16_t>(gifts.giftWaiting));
    b.writeShort(static_cast<int16_t>(gifts.mayGive));
    writeShownHero(b, leaderOf(other));
    b.writeShort(0);
}

/// The short record of another player that battle friends carry. Its fields past the shown hero are not read by the
/// client; the one 16-bit field among them that defaults to 1 is sent as 1.
void writeBrief(ZByteBuffer& b, const Role& other)
{
    keepRoom(b);
    const Hero* hero = leaderOf(other);
    b.writeLong(other.playerId);
    b.writeString(other.profile.name);
    b.writeShort(static_cast<int16_t>(other.profile.level));
    b.writeShort(static_cast<int16_t>(other.profile.vipLevel));
    b.writeLong(0);
    b.writeLong(0);
    b.writeInt(0);
    b.writeShort(1);
    b.writeShort(0);
    b.writeShort(0);
    writeShownHero(b, hero);
    b.writeShort(static_cast<int16_t>(hero ? hero->values[11] : 0)); // the leader skill's level
    b.writeLong(0);
    b.writeInt(0);
    b.writeShort(0);
    b.writeShort(0);
    b.writeShort(0);
}

template <class Entry>
std::vector<std::pair<const Entry*, const Role*>> resolved(const PushContext& c, const std::vector<Entry>& entries)
{
    // Entries whose player has gone are left out rather than sent empty.
    std::vector<std::pair<const Entry*, const Role*>> found;
    for (const auto& e : entries)
        if (const Role* other = c.other(e.playerId))
            found.emplace_back(&e, other);
    return found;
}

bool writeRequests(const PushContext& c, ZByteBuffer& b)
{
    const auto entries = resolved(c, c.role.social.requests);
    const size_t n = writeShortCount(b, entries.size());
    for (size_t k = 0; k < n; ++k) {
        const auto& [request, other] = entries[k];
        writeFriendEntry(b, *other, std::max<int64_t>(0, c.nowMs - request->requestedMs), request->listedFirst, {});
    }
    return true;
}

bool writeFriends(const PushContext& c, ZByteBuffer& b)
{
    const auto entries = resolved(c, c.role.social.friends);
    const size_t n = writeShortCount(b, entries.size());
    for (size_t k = 0; k < n; ++k) {
        const auto& [entry, other] = entries[k];
        const int64_t away = std::max<int64_t>(0, c.nowMs - other->profile.lastOnlineMs);
        writeFriendEntry(b, *other, away, 0, *entry);
    }
    return true;
}

void writeBattleFriend(ZByteBuffer& b, const BattleFriend& battleFriend, const Role& other)
{
    b.writeShort(static_cast<int16_t>(battleFriend.kind));
    b.writeLong(battleFriend.price);
    writeBrief(b, other);
}

bool writeBattleFriends(const PushContext& c, ZByteBuffer& b)
{
    const auto entries = resolved(c, c.role.social.battleFriends);
    const size_t n = writeShortCount(b, entries.size());
    for (size_t k = 0; k < n; ++k)
        writeBattleFriend(b, *entries[k].first, *entries[k].second);
    return true;
}

bool writeFixedBattleFriends(const PushContext& c, ZByteBuffer& b)
{
    const auto entries = resolved(c, c.role.social.fixedBattleFriends);
    const size_t n = writeIntCount(b, entries.size());
    for (size_t k = 0; k < n; ++k)
        writeBattleFriend(b, *entries[k].first, *entries[k].second);
    return true;
}

const Push::Register kWriters[] = {{kFriendRequests, writeRequests},
                                   {kFriends, writeFriends},
                                   {kBattleFriends, writeBattleFriends},
                                   {kFixedBattleFriends, writeFixedBattleFriends}};

}

}
