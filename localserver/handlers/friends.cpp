// Friends: the friend list, stamina gifts between friends, deleting, searching, asking and answering. A change that
// concerns the other player is written into that player's role as well.
#include "localserver/handlers/Handler.h"
#include "localserver/pushes/Push.h"
#include "localserver/state/RoleStore.h"

#include <algorithm>

namespace localserver {

namespace {

constexpr MessageId kFriendList{3, 42};
constexpr MessageId kCollect{3, 23};
constexpr MessageId kGive{3, 25};
constexpr MessageId kGiveReply{3, 27};
constexpr MessageId kDelete{3, 30};
constexpr MessageId kSearch{3, 32};
constexpr MessageId kAsk{3, 18};
constexpr MessageId kAnswer{3, 20};
constexpr MessageId kFriendHero{6, 21};
constexpr MessageId kFriendHeroReply{6, 22};
constexpr MessageId kFoundHero{6, 23};
constexpr MessageId kFoundHeroReply{6, 24};
constexpr int32_t kRefused = 1;
// Used only by search, which sends the friend's name as the text of this refusal.
constexpr int32_t kAlreadyFriends = 2;
constexpr int16_t kGiftStamina = 2;

// Returns null when the player is not in the list. The pointer goes into the role's vector, so it
// must not be used after friends are added or removed.
Friend* friendOf(Role& role, int64_t playerId)
{
    const auto it = std::ranges::find(role.social.friends, playerId, &Friend::playerId);
    return it == role.social.friends.end() ? nullptr : &*it;
}

/// Changes another player's stored role; false when there is no such player.
bool changeOther(Request& request, int64_t playerId, const std::function<void(Role&)>& change)
{
    std::optional<Role> other = request.roles().load(playerId);
    if (!other)
        return false;
    const Role before = *other;
    change(*other);
    request.roles().save(before, *other);
    return true;
}

// Does nothing when the player is already listed, so accepting twice leaves one entry. A new
// friend can be given a gift right away and has none waiting.
void addFriendTo(Role& role, int64_t playerId)
{
    if (!friendOf(role, playerId))
        role.social.friends.push_back({.playerId = playerId, .giftWaiting = 0, .mayGive = 1});
}

void friendList(Request& request)
{
    request.push(push::kFriends);
    request.push(push::kFriendRequests);
    request.reply();
}

// The part that the replies of collect and give share: the friend, the stamina moved and how many
// gifts are left today.
std::string amountBody(int64_t playerId, int16_t amount, int16_t left)
{
    ZByteBuffer out;
    out.writeLong(playerId);
    out.writeShort(amount);
    out.writeShort(left);
    return out.toData();
}

void collect(Request& request)
{
    const int64_t friendId = request.body.readLong();
    Role& role = request.role();
    Friend* entry = friendOf(role, friendId);
    if (!entry || entry->giftWaiting != 1) {
        request.refuse(kRefused, "This friend has sent you nothing to collect.");
        return;
    }
    // Checked before the gift is cleared, so a gift that is over the day's limit stays waiting.
    if (role.profile.giftsToReceive <= 0) {
        request.refuse(kRefused, "You have collected all you may today.");
        return;
    }
    // Clearing the mark is what stops the same gift from being collected again. With 5 gifts left
    // to receive, the role gains 2 stamina and the reply says 4.
    entry->giftWaiting = 0;
    --role.profile.giftsToReceive;
    role.profile.stamina += kGiftStamina;
    request.push(push::kFriends);
    request.push(push::kCurrencies);
    request.push(push::kStamina);
    request.reply(amountBody(friendId, kGiftStamina, static_cast<int16_t>(role.profile.giftsToReceive)));
}

// Registered without a status, so it writes its own at the head of kGiveReply: 1 and a text when
// refused, 0 and the amounts when given.
void give(Request& request)
{
    const int64_t friendId = request.body.readLong();
    Role& role = request.role();
    Friend* entry = friendOf(role, friendId);
    if (!entry || entry->mayGive != 1 || role.profile.giftsToGive <= 0) {
        ZByteBuffer out;
        out.writeShort(kRefused);
        out.writeString(entry ? "You have given all you may today." : "This player is not your friend.");
        request.send(kGiveReply, out.toData());
        return;
    }
    entry->mayGive = 0;
    --role.profile.giftsToGive;
    const int64_t self = role.playerId;
    // Sets the mark in the friend's own entry for this player, which is what collect looks for on
    // the other side. It is a flag and not a count, so a gift given while one still waits does not
    // add up.
    changeOther(request, friendId, [self](Role& other) {
        if (Friend* back = friendOf(other, self))
            back->giftWaiting = 1;
    });
    request.push(push::kFriends);
    request.push(push::kCurrencies);
    ZByteBuffer out;
    out.writeShort(0);
    const std::string body = amountBody(friendId, kGiftStamina, static_cast<int16_t>(role.profile.giftsToGive));
    // The status comes first, then the shared body: a short 0, the friend's id, the amount and the
    // gifts left to give.
    request.send(kGiveReply, out.toData() + body);
}

void remove(Request& request)
{
    const int64_t friendId = request.body.readLong();
    Role& role = request.role();
    if (!friendOf(role, friendId)) {
        request.refuse(kRefused, "This player is not your friend.");
        return;
    }
    std::erase_if(role.social.friends, [friendId](const Friend& f) { return f.playerId == friendId; });
    const int64_t self = role.playerId;
    // Friendship is stored once in each role, so both entries have to go. The result is not
    // needed: the entry on this side is removed even when the other role cannot be loaded.
    changeOther(request, friendId, [self](Role& other) {
        std::erase_if(other.social.friends, [self](const Friend& f) { return f.playerId == self; });
    });
    request.push(push::kFriends);
    request.reply();
}

/// The player shown by a searched id: the player id or the id players see.
std::optional<Role> findPlayer(Request& request, int64_t id)
{
    // A player id wins over a shown id of the same number. Only when no player has it are all
    // roles loaded one after another, so an unknown id costs a load for every player.
    if (std::optional<Role> direct = request.roles().load(id))
        return direct;
    for (const int64_t playerId : request.roles().allPlayers())
        if (std::optional<Role> other = request.roles().load(playerId); other && other->profile.showId == id)
            return other;
    return std::nullopt;
}

// The order and width of these fields are the message's layout, and the fixed zeros hold their
// places in it. A player without a leader is written with the values of a default hero.
void writeFound(ZByteBuffer& b, const Role& other)
{
    const Hero* hero = push::leaderOf(other);
    const Hero none;
    const Hero& h = hero ? *hero : none;
    b.writeLong(other.playerId);
    b.writeString(other.profile.name);
    b.writeShort(static_cast<int16_t>(other.profile.level));
    b.writeShort(static_cast<int16_t>(other.profile.vipLevel));
    b.writeLong(other.profile.power);
    b.writeLong(0);
    b.writeShort(0);
    b.writeShort(0);
    b.writeShort(0);
    b.writeLong(h.id);
    b.writeInt(h.code);
    b.writeShort(static_cast<int16_t>(h.level));
    b.writeShort(static_cast<int16_t>(h.star()));
    b.writeShort(static_cast<int16_t>(h.grade()));
    b.writeShort(0);
}

void search(Request& request)
{
    const int64_t id = request.body.readLong();
    Role& role = request.role();
    const std::optional<Role> other = findPlayer(request, id);
    if (!other) {
        request.refuse(kRefused, "No player has that id.");
        return;
    }
    // Compares the found player's id rather than the number typed, which may have been a shown id.
    if (other->playerId == role.playerId) {
        request.refuse(kRefused, "That is your own id.");
        return;
    }
    if (friendOf(role, other->playerId)) {
        request.refuse(kAlreadyFriends, other->profile.name);
        return;
    }
    ZByteBuffer out;
    writeFound(out, *other);
    request.reply(out.toData());
}

// Takes a player id, unlike search, which accepts the shown id as well; the found record begins
// with that player id. The request is stored in the other player's role, and this role does not
// change.
void ask(Request& request)
{
    const int64_t id = request.body.readLong();
    Role& role = request.role();
    if (id == role.playerId || friendOf(role, id)) {
        request.refuse(kRefused, "You cannot ask this player.");
        return;
    }
    const int64_t self = role.playerId;
    const int64_t now = request.nowMs();
    const bool asked = changeOther(request, id, [self, now](Role& other) {
        // Asking again while a request is waiting adds no second one, yet still gets the normal
        // reply, because changeOther is false only when there is no such player.
        if (std::ranges::find(other.social.requests, self, &FriendRequest::playerId) == other.social.requests.end())
            other.social.requests.push_back({.playerId = self, .requestedMs = now, .listedFirst = 1});
    });
    if (!asked) {
        request.refuse(kRefused, "No player has that id.");
        return;
    }
    ZByteBuffer out;
    out.writeLong(id);
    request.reply(out.toData());
}

void answer(Request& request)
{
    const int64_t id = request.body.readLong();
    // Any value other than 1 declines the request.
    const bool accept = request.body.readShort() == 1;
    Role& role = request.role();
    auto& requests = role.social.requests;
    if (std::ranges::find(requests, id, &FriendRequest::playerId) == requests.end()) {
        request.refuse(kRefused, "This request is no longer there.");
        return;
    }
    // The limit matters only when accepting, so a full list can still decline. A refusal here
    // comes before the request is erased, so it can be answered again later.
    if (accept && std::ssize(role.social.friends) >= role.profile.maxFriends) {
        request.refuse(kRefused, "Your friends list is full.");
        return;
    }
    std::erase_if(requests, [id](const FriendRequest& r) { return r.playerId == id; });
    if (accept) {
        addFriendTo(role, id);
        const int64_t self = role.playerId;
        // The asking player's role gets its entry as well, so that gifts and deleting find the
        // friendship from both sides.
        changeOther(request, id, [self](Role& other) { addFriendTo(other, self); });
    }
    request.push(push::kFriendRequests);
    request.push(push::kFriends);
    ZByteBuffer out;
    out.writeShort(accept ? 1 : 0);
    out.writeLong(id);
    request.reply(out.toData());
}

// Serves both hero messages, which differ only in the id of their reply. An unknown player or hero
// is answered with a default hero instead of a refusal, as these messages have no status.
void heroOf(Request& request, MessageId replyId)
{
    const int64_t playerId = request.body.readLong();
    const int64_t heroId = request.body.readLong();
    const std::optional<Role> other = request.roles().load(playerId);
    const Hero* hero = other ? other->hero(heroId) : nullptr;
    ZByteBuffer out;
    push::writeHeroRecord(out, hero ? *hero : Hero{});
    request.send(replyId, out.toData());
}

// give and the two hero messages send their own reply messages and so have no status width; the
// others answer through reply and refuse with a short status.
const Handler::Register kRegister[] = {
    {kFriendList, Access::Role, StatusWidth::Short, friendList},
    {kCollect, Access::Role, StatusWidth::Short, collect},
    {kGive, Access::Role, StatusWidth::None, give},
    {kDelete, Access::Role, StatusWidth::Short, remove},
    {kSearch, Access::Role, StatusWidth::Short, search},
    {kAsk, Access::Role, StatusWidth::Short, ask},
    {kAnswer, Access::Role, StatusWidth::Short, answer},
    {kFriendHero, Access::Role, StatusWidth::None, [](Request& r) { heroOf(r, kFriendHeroReply); }},
    {kFoundHero, Access::Role, StatusWidth::None, [](Request& r) { heroOf(r, kFoundHeroReply); }},
};

}

}
