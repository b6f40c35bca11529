// The server's pushes of the player state: each is written from the stored role, by the file of its area.
#pragma once

#include "ZData/format/ZByteBuffer.h"
#include "localserver/MessageId.h"
#include "localserver/state/Role.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace localserver {

class RoleStore;

/// What a push is written from: the role, the time, and other players as far as the role refers to them.
class PushContext {
public:
    PushContext(const Role& role, int64_t nowMs, const RoleStore* store) : role(role), nowMs(nowMs), store_(store) {}

    /// Another player, or null when there is none of that id.
    const Role* other(int64_t playerId) const;

    const Role& role;
    const int64_t nowMs;

private:
    const RoleStore* store_;
    mutable std::map<int64_t, std::optional<Role>> others_;
};

/// Writes a push's body; false when there is nothing to send (a single mail when there is none).
using PushWriter = std::function<bool(const PushContext&, ZByteBuffer& body)>;

/// A file that writes pushes registers each with a static `Push::Register`.
class Push {
public:
    struct Register {
        Register(MessageId id, PushWriter writer);
    };

    /// The body of that push, or nothing when no writer knows the id or it has nothing to send.
    static std::optional<std::string> write(MessageId id, const PushContext& context);
    static bool known(MessageId id);
};

namespace push {

// Ids of the pushes of the player state.
inline constexpr MessageId kProfile{3, 2};
inline constexpr MessageId kCurrencies{3, 6};
inline constexpr MessageId kStamina{3, 7};
inline constexpr MessageId kFriendRequests{3, 22};
inline constexpr MessageId kBattleFriends{3, 26};
inline constexpr MessageId kFriends{3, 29};
inline constexpr MessageId kVipGifts{3, 39};
inline constexpr MessageId kFixedBattleFriends{3, 40};
inline constexpr MessageId kArena{3, 50};
inline constexpr MessageId kArenaOpponent{3, 52};
inline constexpr MessageId kExchangeCounts{3, 61};
inline constexpr MessageId kGuideStep{4, 6};
inline constexpr MessageId kFormations{5, 2};
inline constexpr MessageId kItems{6, 2};
inline constexpr MessageId kHeroes{6, 6};
inline constexpr MessageId kDungeons{7, 2};
inline constexpr MessageId kStageUpdate{7, 11};
inline constexpr MessageId kAttacksToday{7, 14};
inline constexpr MessageId kLoginRewards{8, 5};
inline constexpr MessageId kSignIn{8, 8};
inline constexpr MessageId kAchievements{8, 11};
inline constexpr MessageId kDailyTasks{8, 14};
inline constexpr MessageId kDoubles{8, 24};
inline constexpr MessageId kWelfare{8, 33};
inline constexpr MessageId kOnlineReward{8, 47};
inline constexpr MessageId kActivities{8, 51};
inline constexpr MessageId kAllMail{9, 1};
inline constexpr MessageId kOneMail{9, 2};
inline constexpr MessageId kTreasureDraw{11, 2};
inline constexpr MessageId kMysteriousShop{11, 12};
inline constexpr MessageId kArenaExchange{11, 24};
inline constexpr MessageId kExploreExchange{11, 29};
inline constexpr MessageId kSoulStoneShop{11, 39};
inline constexpr MessageId kSpaceRiftShop{11, 47};
inline constexpr MessageId kExploration{13, 2};

/// The largest count a 16-bit count field can carry; longer lists are cut there.
inline constexpr size_t kMaxShortCount = 32767;

/// Writes an int16 count of at most `size` and returns it: the number of entries to write after it.
size_t writeShortCount(ZByteBuffer& body, size_t size);
/// Writes an int32 count and returns it.
size_t writeIntCount(ZByteBuffer& body, size_t size);
/// Keeps room ahead, so that a long list does not regrow the buffer at every value.
void keepRoom(ZByteBuffer& body);

void writeHeroRecord(ZByteBuffer& body, const Hero& hero);
/// The team rows, padded with empty rows up to `rows`.
std::vector<Team> padded(const std::vector<Team>& teams, size_t rows);
/// The hero that stands for a player: the leader of the first formation, else its first hero, else none.
const Hero* leaderOf(const Role& role);
/// The heroes of a player's first arena team, falling back to the first formation.
std::array<const Hero*, 3> arenaHeroesOf(const Role& role);

}

}
