// Everything the server keeps about one role: what the login pushes send, and what the server needs to go on.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace localserver {

/// A reward, mail attachment or drop: kind 2 item, 3 hero, 4 gold, 5 diamonds, 7 energy, 8 badges, 12 experience.
struct Reward {
    int32_t kind = 0;
    int32_t id = 0;
    int32_t amount = 0;
    bool operator==(const Reward&) const = default;
};
using Rewards = std::vector<Reward>;

/// Three hero ids, places 0..2; place 1 is the leader's and 0 an empty place.
struct Team {
    std::array<int64_t, 3> heroes{};
    bool operator==(const Team&) const = default;
};

/// Profile, currencies and counters: one row per role.
struct Profile {
    int32_t zone = 0;
    std::string name;
    int64_t showId = 0;
    int32_t level = 1;
    int32_t vipLevel = 0;
    int64_t exp = 0;
    int64_t gold = 0;
    int64_t diamonds = 0;
    int64_t energy = 0;
    int64_t soulStones = 0;
    int64_t arenaHonour = 0;
    int64_t badges = 0;
    int64_t spaceRiftCurrency = 0;
    int64_t exchangeCurrency2 = 0;
    int64_t exchangeCurrency3 = 0;
    int32_t chargeTotal = 0;
    int32_t chargeGiftStep = 0;
    int32_t growthFundBought = 0;
    int32_t permanentGiftBought = 0;
    /// Whether the settings menu offers gift codes.
    int32_t giftCodeOpen = 1;
    int32_t maxFriends = 20;
    int32_t giftsToGive = 0;
    int32_t giftsToReceive = 0;
    int32_t freeSweeps = 0;
    int32_t sweepsUsed = 0;

    // Stamina and strengthen points gain a point per interval while below their cap. The caps follow the level
    // and VIP tables; the handlers that change level or VIP keep them in step.
    int32_t stamina = 0;
    int32_t staminaCap = 100;
    int32_t staminaIntervalSeconds = 300;
    /// When the next point comes, in epoch ms; 0 while at the cap.
    int64_t staminaNextMs = 0;
    int32_t equipPoints = 0;
    int32_t equipPointsCap = 0;
    int32_t equipPointIntervalSeconds = 300;
    int64_t equipPointNextMs = 0;
    int32_t equipPointsBought = 0;
    int32_t skillPoints = 0;
    int32_t skillPointsCap = 0;
    int32_t skillPointsBought = 0;

    /// Main formation rows the level allows; every formation list is sent with at least this many rows.
    int32_t formationCount = 1;
    int32_t formationHead = 0;
    int32_t eliteDungeonValue = 0;
    int32_t heroDungeonValue = 0;

    /// The total power that friends and opponents see.
    int64_t power = 0;
    int64_t createdMs = 0;
    int64_t lastOnlineMs = 0;
    /// Made in a run for seasoned players: the guide finished, every module open, a full purse.
    int32_t veteran = 0;
    /// The last step of the new-player guide that the client reported finished; 0 for a new player.
    int32_t guideStep = 0;
    bool operator==(const Profile&) const = default;
};

/// A hero as the client's hero records carry it: grade, star, then the strengthen count and level of equipment
/// slots 0..3 and of the leader, anger and passive skills.
struct Hero {
    int64_t id = 0;
    int32_t code = 0;
    int32_t level = 1;
    int64_t energy = 0;
    std::array<int32_t, 16> values{};

    int32_t grade() const { return values[0]; }
    int32_t star() const { return values[1]; }
    bool operator==(const Hero&) const = default;
};

struct Item {
    int64_t id = 0;
    int32_t code = 0;
    int32_t count = 0;
    bool operator==(const Item&) const = default;
};

/// A stage or chapter id with a value: stars, story state, star boxes taken or attacks today.
struct StageValue {
    int32_t id = 0;
    int32_t value = 0;
    bool operator==(const StageValue&) const = default;
};

struct Dungeons {
    /// A stage can be played once it has a record; 0 stars means reachable but not passed.
    std::vector<StageValue> stars;
    std::vector<StageValue> stories;
    std::vector<StageValue> bossTalks;
    /// Per chapter a decimal number whose digit k is 1 when box k was taken.
    std::vector<StageValue> chapterBoxes;
    std::vector<StageValue> attacksToday;
    bool operator==(const Dungeons&) const = default;
};

struct Friend {
    int64_t playerId = 0;
    int32_t giftWaiting = 0;
    int32_t mayGive = 0;
    bool operator==(const Friend&) const = default;
};

struct FriendRequest {
    int64_t playerId = 0;
    int64_t requestedMs = 0;
    /// Requests with 1 are listed before those with 0.
    int32_t listedFirst = 1;
    bool operator==(const FriendRequest&) const = default;
};

/// A player offered to help in a dungeon battle: kind 0 friend, 1 adventurer; the price is in gold.
struct BattleFriend {
    int64_t playerId = 0;
    int32_t kind = 0;
    int64_t price = 0;
    bool operator==(const BattleFriend&) const = default;
};

struct Social {
    std::vector<Friend> friends;
    std::vector<FriendRequest> requests;
    std::vector<BattleFriend> battleFriends;
    std::vector<BattleFriend> fixedBattleFriends;
    bool operator==(const Social&) const = default;
};

struct DefenceRecord {
    int64_t id = 0;
    int64_t attackerId = 0;
    int32_t revenged = 0;
    /// Hundredths of arena score.
    int32_t scoreChange = 0;
    int32_t won = 0;
    int64_t attackMs = 0;
    bool operator==(const DefenceRecord&) const = default;
};

struct Arena {
    /// Hundredths of a point.
    int64_t score = 0;
    int32_t rank = 0;
    int32_t scoreCap = 900;
    int32_t challengesLeft = 5;
    int32_t challengesBought = 0;
    int32_t challengePrice = 0;
    /// When the next free challenge comes, in epoch ms; 0 for none.
    int64_t freeChallengeMs = 0;
    int32_t freeRefreshes = 0;
    int32_t refreshPrice = 0;
    int32_t bestBand = 0;
    int32_t bandReward = 0;
    /// The matched opponent, 0 for none.
    int64_t opponentId = 0;
    std::vector<Team> teams{3};
    std::vector<DefenceRecord> defences;
    bool operator==(const Arena&) const = default;
};

struct LoginReward {
    int32_t id = 0;
    int32_t value = 0;
    /// 2 = received; received entries are not sent.
    int32_t state = 0;
    Rewards rewards;
    bool operator==(const LoginReward&) const = default;
};

/// A sign-in day: state 0 not yet, 1 claimable today, 2 taken.
struct SignInDay {
    int32_t day = 0;
    int32_t state = 0;
    int32_t kind = 0;
    int32_t id = 0;
    int32_t amount = 0;
    bool operator==(const SignInDay&) const = default;
};

struct Achievement {
    int32_t id = 0;
    int32_t value = 0;
    /// Progress entries separated by "/".
    std::string progress;
    int32_t state = 0;
    bool operator==(const Achievement&) const = default;
};

struct DailyTask {
    int32_t id = 0;
    int64_t progress = 0;
    /// 1 = reward waiting.
    int32_t state = 0;
    bool operator==(const DailyTask&) const = default;
};

/// Login, sign-in, achievement, task and online rewards, and the double events.
struct RewardState {
    int32_t loginRewardCount1 = 0;
    int32_t loginRewardCount2 = 0;
    int64_t signInValue = 0;
    int32_t achievementsWaiting = 0;
    /// When the daily tasks refresh, in epoch ms; 0 for no countdown.
    int64_t taskRefreshMs = 0;
    /// Kinds 0..6, then one flag for kinds 7, 8 and 9.
    std::array<int32_t, 8> doubles{};
    /// The flag of the quick purchases' double event (kinds 7-9).
    static constexpr size_t kPurchaseDoubles = 7;
    int32_t onlineValue = 0;
    int32_t onlineStep = 0;
    int64_t onlineRequiredMs = 0;
    int64_t onlineDoneMs = 0;
    /// Non-zero while online rewards remain.
    int32_t onlineRemaining = 0;
    Rewards onlineRewards;
    std::vector<LoginReward> loginRewards;
    std::vector<SignInDay> signIns;
    std::vector<Achievement> achievements;
    std::vector<DailyTask> tasks;
    bool operator==(const RewardState&) const = default;
};

/// An entry of a welfare block. Per block: sign-in (id = day, value1 VIP level of the double reward, value2
/// reward kind, value3 reward id, value4 amount); gambling (id = stage, value1 cost, value2, value3); level gifts,
/// growth fund, seven-day and limited-time gifts (id, value1 received state, value2 required level, picture number
/// or threshold, rewards); hero draw (id, value1 hero code, text1 card frame, text2 hero frame, value2 stars; the first
/// row's value3 counts the player's draws, for the ranking).
struct WelfareEntry {
    int32_t id = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    std::string text1;
    std::string text2;
    Rewards rewards;
    bool operator==(const WelfareEntry&) const = default;
};

/// One page of the welfare centre. value1 and value2: sign-in days signed and whether one can sign today; the
/// gambling stage last played; the level to buy the growth fund; the current day of the seven-day gifts; the
/// player's amount of the limited-time gifts; the one- and ten-draw prices of the hero draw.
struct WelfareBlock {
    int32_t pageId = 0;
    int32_t open = 0;
    int32_t hot = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;
    /// Absolute epoch ms for gambling, limited-time gifts and the hero draw.
    int64_t endMs = 0;
    std::vector<WelfareEntry> entries;
    bool operator==(const WelfareBlock&) const = default;
};

enum class WelfarePage { SignIn, Gambling, LevelGifts, GrowthFund, SevenDays, TimeLimited, HeroDraw, Permanent };

struct Welfare {
    std::array<WelfareBlock, 8> blocks = [] {
        std::array<WelfareBlock, 8> pages{};
        for (int k = 0; k < 8; ++k)
            pages[k].pageId = k + 1;
        return pages;
    }();
    WelfareBlock& page(WelfarePage p) { return blocks[static_cast<size_t>(p)]; }
    const WelfareBlock& page(WelfarePage p) const { return blocks[static_cast<size_t>(p)]; }
    bool operator==(const Welfare&) const = default;
};

/// One activity dungeon of a group.
struct ActivityEntry {
    int64_t id = 0;
    std::string namePicture;
    /// 1 = open.
    int32_t state = 0;
    int32_t attacksLeft = 0;
    /// Comma list of stage ids.
    std::string stages;
    std::string icon;
    std::string description;
    std::string label;
    int32_t battleType = 0;
    std::string closedText;
    bool operator==(const ActivityEntry&) const = default;
};

struct ActivityGroup {
    int32_t id = 0;
    std::string picture;
    std::vector<ActivityEntry> entries;
    bool operator==(const ActivityGroup&) const = default;
};

/// An enemy of the endless challenge: hero code, level and the sixteen hero values.
struct EndlessEnemy {
    int32_t code = 0;
    int32_t level = 0;
    std::array<int32_t, 16> values{};
    bool operator==(const EndlessEnemy&) const = default;
};

struct HeroHp {
    int64_t heroId = 0;
    int32_t hp = 100;
    bool operator==(const HeroHp&) const = default;
};

struct Activities {
    std::vector<ActivityGroup> groups;
    std::vector<Team> spaceRiftTeams;
    std::vector<Team> worldBossTeams;
    int32_t endlessStage = 1;
    int32_t endlessValue2 = 0;
    int32_t endlessResetsLeft = 1;
    Team endlessFighters;
    std::array<EndlessEnemy, 3> endlessEnemies{};
    std::vector<HeroHp> endlessHp;
    bool operator==(const Activities&) const = default;
};

struct Mail {
    int64_t id = 0;
    std::string title;
    std::string content;
    int32_t read = 0;
    int64_t timeMs = 0;
    /// At most four.
    Rewards attachments;
    bool operator==(const Mail&) const = default;
};

/// Six numbers per good. Mysterious and soul-stone shops: item code, count, currency (1 diamonds, 2 gold,
/// 3 honour, 4 badges, 5 soul stones), price, sold out. Exchanges: item code, count, exchange limit, shop type,
/// price.
struct Good {
    int32_t id = 0;
    int32_t itemCode = 0;
    int32_t count = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    bool operator==(const Good&) const = default;
};

enum class ShopKind { Mysterious = 1, SoulStone, ArenaExchange, ExploreExchange, SpaceRift };

struct PurchaseCount {
    /// 1 stamina, 2 gold, 3 energy.
    int32_t kind = 0;
    int32_t count = 0;
    bool operator==(const PurchaseCount&) const = default;
};

/// Exchanges made per goods position of one exchange shop type.
struct ExchangeCounts {
    int32_t shopType = 0;
    std::vector<int32_t> counts;
    bool operator==(const ExchangeCounts&) const = default;
};

struct Shops {
    int32_t freeDraws = 0;
    int32_t freeDrawLimit = 0;
    /// Epoch ms from which the next free draw of each treasure draw is offered.
    int64_t nextFreeDraw1Ms = 0;
    int64_t nextFreeDraw2Ms = 0;
    int64_t doubleDrawEndMs = 0;
    int32_t shopValue3 = 0;
    std::string mysteriousCaption;
    int32_t mysteriousRefreshes = 0;
    int32_t mysteriousRefreshPrice = 0;
    int64_t soulStoneRefreshMs = 0;
    int32_t soulStoneRefreshPrice = 0;
    std::string arenaExchangeCaption;
    int32_t arenaExchangeRefreshPrice = 0;
    std::string exploreExchangeCaption;
    int32_t exploreExchangeRefreshPrice = 0;
    int32_t spaceShopRefreshPrice = 0;
    std::vector<PurchaseCount> purchases;
    std::vector<int32_t> vipGiftsBought;
    std::vector<ExchangeCounts> exchangeCounts;
    std::vector<Good> mysterious;
    std::vector<Good> soulStone;
    std::vector<Good> arenaExchange;
    std::vector<Good> exploreExchange;
    std::vector<Good> spaceRift;
    bool operator==(const Shops&) const = default;
};

enum class ExploreState { Open = 1, Underway = 2, Finished = 3 };

/// A resource point: hero ids left, leader, right; reward values: item code, amount, result (2 or more a
/// success), base seconds, saving percent.
struct ResourcePoint {
    int32_t id = 0;
    int32_t kind = 0;
    int32_t state = 1;
    int64_t recommendedPower = 0;
    std::array<int64_t, 3> heroes{};
    int64_t startPower = 0;
    int32_t band = 0;
    int32_t rewardKind = 0;
    std::array<int32_t, 5> values{};
    int64_t totalMs = 0;
    int64_t startedMs = 0;
    bool operator==(const ResourcePoint&) const = default;
};

/// A friend visit: three hero places (code, level, grade), three item needs (code, count), minutes.
struct FriendVisit {
    int32_t id = 0;
    int32_t state = 1;
    int64_t friendId = 0;
    std::string friendName;
    std::array<int32_t, 3> heroCodes{};
    std::array<int32_t, 3> heroLevels{};
    std::array<int32_t, 3> heroGrades{};
    std::array<int32_t, 3> itemCodes{};
    std::array<int32_t, 3> itemCounts{};
    int32_t minutes = 0;
    int64_t totalMs = 0;
    int64_t startedMs = 0;
    bool operator==(const FriendVisit&) const = default;
};

struct Exploration {
    int32_t resourceRefreshes = 0;
    int32_t resourceRefreshPrice = 0;
    int32_t resourceMapId = 0;
    int32_t friendRefreshes = 0;
    int32_t friendRefreshPrice = 0;
    int32_t friendMapId = 0;
    std::vector<ResourcePoint> resources;
    std::vector<FriendVisit> visits;
    bool operator==(const Exploration&) const = default;
};

struct Role {
    int64_t playerId = 0;
    /// 0 for a computer-made player.
    int64_t accountId = 0;
    Profile profile;
    std::vector<Hero> heroes;
    std::vector<Item> items;
    std::vector<Team> formations;
    Dungeons dungeons;
    Social social;
    Arena arena;
    RewardState rewards;
    Welfare welfare;
    Activities activities;
    std::vector<Mail> mail;
    Shops shops;
    Exploration exploration;
    bool operator==(const Role&) const = default;

    const Hero* hero(int64_t id) const;
};

}
