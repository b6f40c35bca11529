// The client's copy of the signed-in player's state: profile, currencies, heroes and items, formations, dungeon
// records, mail, rewards, shops, friends, arena, endless trial, and the countdowns that run between pushes.
#pragma once

#include "ZData/activity/ZActivity.h"
#include "ZData/explore/ZExplore.h"
#include "ZData/objects/ZHero.h"
#include "ZData/objects/ZItem.h"
#include "ZData/records/ZArenaRecords.h"
#include "ZData/records/ZHeroRecords.h"
#include "ZData/records/ZMailRecords.h"
#include "ZData/records/ZRewardRecords.h"
#include "ZData/records/ZShopRecords.h"
#include "ZData/records/ZSocialRecords.h"
#include "ZData/state/ZBucketMap.h"
#include "ZData/state/ZStateSupport.h"
#include "ZData/welfare/ZWeflare.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class ZBattleUnit;
class ZByteBuffer;

class ZPlayerBase {
public:
    virtual ~ZPlayerBase() = default;

    int64_t playerId = 0;
    std::string name;
    /// The number that the add-friend screen shows as the player's own id.
    int64_t showId = 0;
    int32_t level = 0;
    int32_t vipLevel = 1;
};

/// Another player. Nothing makes one.
class ZPlayerOther : public ZPlayerBase {};

/// Lives as long as the player manager, across logins: every list is replaced by the pushes of the next login.
/// Screens read it and change a few values in place after their own replies.
class ZPlayer : public ZPlayerBase {
public:
    /// Three hero ids; 0 for an empty place. Place 1 is the leader's.
    using SFormationRow = std::array<int64_t, 3>;
    static constexpr int kPlaces = 3;

    /// The kinds of double event.
    enum ZPActiveDouble {
        DoubleExp = 0,
        DoubleGold,
        DoubleEnergy,
        DoubleDrops,
        HeroLevelUpDiscount,
        EliteAttempts,
        HeroAttempts,
        StaminaPurchase,
        GoldPurchase,
        EnergyPurchase,
        DoubleKinds
    };

    // Profile and currencies.
    int64_t exp = 0;
    int64_t expNeed = 0;
    int64_t gold = 0;
    int64_t diamonds = 0;
    int64_t energy = 0;
    int64_t soulStones = 0;
    int64_t arenaHonour = 0;
    /// The currencies of the exchange shops of types 1, 2 and 3.
    int64_t spaceRiftCurrency = 0;
    int64_t exchangeCurrency2 = 0;
    int64_t exchangeCurrency3 = 0;
    /// 1 while the settings offer the gift-code popup.
    int16_t giftCodeSwitch = 1;

    // Stamina. The times are seconds of the client clock.
    int16_t stamina = 0;
    int16_t maxStamina = 100;
    float staminaSecsLeft = 0;
    float staminaInterval = 0;
    int64_t lastStaminaTime = 0;
    int64_t nextStaminaTime = 0;
    /// Seconds to the next point, 0 while stamina is full.
    int64_t staminaTimeLeft = 0;

    // Equipment strengthen points and skill points.
    int16_t maxEquipPoints = 0;
    int16_t equipPoints = 0;
    float equipPointSecs = 0;
    float equipPointInterval = 0;
    /// Purchases today: the price tier of the first point-price row.
    int32_t equipPointsBought = 0;
    int16_t skillPoints = 0;
    int16_t maxSkillPoints = 0;
    /// Purchases today: the price tier of the second point-price row.
    int32_t skillPointsBought = 0;

    /// The stamina gifts that the player may still send and still collect today.
    int16_t giftsToGive = 0;
    int16_t giftsToReceive = 0;

    ZBucketMap<int64_t, std::unique_ptr<ZHero>> heroes;
    ZBucketMap<int64_t, std::unique_ptr<ZItem>> items;
    /// Set when the hero list grew from a list that was not empty.
    bool newHeroFlag = false;

    // Formations of every mode; `formationCount` bounds every row index.
    std::vector<SFormationRow> formations;
    std::vector<SFormationRow> arenaTeams;
    std::vector<SFormationRow> worldBossTeams;
    std::vector<SFormationRow> spaceRiftTeams;
    int32_t formationCount = 1;
    int16_t formationHead = 0;

    // Dungeon records, by stage id.
    ZBucketMap<int32_t, int32_t> stageStars;
    ZBucketMap<int32_t, int32_t> stageStories;
    ZBucketMap<int32_t, int32_t> stageAttackCounts;
    std::set<int32_t> bossTalks;
    /// By chapter: decimal digit k is 1 when star box k has been taken.
    ZBucketMap<int32_t, int16_t> chapterStarRewards;
    /// The notices of the elite (1) and hero (2) dungeons, shown while not 0.
    int32_t dungeonFlag1 = 1;
    int32_t dungeonFlag2 = 1;

    ZBucketMap<int64_t, std::unique_ptr<ZSystemEmailData>> mails;

    // Rewards and tasks.
    ZBucketMap<int64_t, SPRewardInfo> loginRewards;
    int16_t loginRewardCount1 = 0;
    int16_t loginRewardCount2 = 0;
    int64_t signInValue = 0;
    ZBucketMap<int32_t, SPSignInReward> signInRewards;
    /// Achievement rewards waiting.
    int16_t achievementCount = 0;
    ZBucketMap<int32_t, SPAchieveMentReward> achievements;
    ZBucketMap<int32_t, SPDailyTask> dailyTasks;
    /// Milliseconds to the next daily tasks; it may stay below 0.
    int64_t taskRefreshTime = 0;
    int32_t onlineValue = 0;
    /// The current online-reward step.
    int32_t onlineStep = 0;
    ZBucketMap<int32_t, SPOnlineRewards> onlineRewards;
    int64_t onlineTime1 = 0;
    int64_t onlineTime2 = 0;
    /// Milliseconds until the online reward is due.
    int64_t onlineTimeLeft = 0;
    /// Not 0 while online rewards remain.
    int64_t onlineRewardReady = 0;
    /// The VIP rewards received.
    std::vector<int32_t> vipItemsGot;

    // Treasure draw and shops.
    /// The gold draw's free draws left, and the most it offers a day.
    int32_t freeDraws1 = 0;
    int32_t freeDraws2 = 0;
    /// Client times (ms) from which the next free draw of the gold (1) and the diamond (2) draw is offered.
    int64_t nextFreeDraw1 = 0;
    int64_t nextFreeDraw2 = 0;
    /// Today's diamond purchases of stamina (1), gold (2) and energy (3); a missing kind counts as 0.
    ZBucketMap<int32_t, int32_t> purchaseCounts;
    int64_t shopDoubleTimeLeft = 0;
    int32_t shopValue3 = 0;
    std::string mysteriousShopText;
    int32_t mysteriousShopRefreshes = 0;
    /// The refresh prices are in diamonds.
    int32_t mysteriousShopRefreshPrice = 0;
    ZBucketMap<int32_t, SPMysteroiusShop> mysteriousShop;
    /// Milliseconds to the soul-stone shop's own renewal.
    int64_t soulStoneRefreshTime = 0;
    int32_t soulStoneRefreshPrice = 0;
    ZBucketMap<int32_t, SPMysteroiusShop> soulStoneExchange;
    int32_t spaceShopRefreshPrice = 0;
    ZBucketMap<int32_t, SPLingShi> spaceShop;
    std::string arenaExchangeText;
    int32_t arenaExchangeRefreshPrice = 0;
    ZBucketMap<int32_t, SPLingShi> arenaExchange;
    std::string exploreExchangeText;
    int32_t exploreExchangeRefreshPrice = 0;
    ZBucketMap<int32_t, SPLingShi> exploreExchange;
    /// A second goods list of each exchange, which its push empties and nothing fills.
    ZBucketMap<int32_t, SPLingShi> spaceShopExtra;
    ZBucketMap<int32_t, SPLingShi> arenaExchangeExtra;
    ZBucketMap<int32_t, SPLingShi> exploreExchangeExtra;
    /// By shop type.
    ZBucketMap<int32_t, SPFixedShop> fixedShop;

    // Friends.
    int32_t maxFriends = 0;
    ZBucketMap<int64_t, std::unique_ptr<SFVFriendInfo>> friends;
    ZBucketMap<int64_t, std::unique_ptr<SFVFriendInfo>> addFriendList;
    ZBucketMap<int64_t, SPBattleFriendInfo> battleFriends;
    std::vector<SPBattleFriendInfo> fixedFriends;

    // Arena.
    /// In hundredths.
    int64_t arenaScore = 0;
    /// The grade picture shows only while it is positive.
    int32_t arenaRank = 0;
    /// The score at which the grade look-up stops.
    int32_t arenaScoreCap = 900;
    int32_t arenaChallengesLeft = 0;
    int16_t arenaChallengesBought = 0;
    int32_t arenaChallengePrice = 0;
    float arenaFreeChallengeSecs = 0;
    int32_t arenaFreeRefreshes = 0;
    /// The best band reached, and the amount of its promotion reward.
    int16_t promotionRewardKind = 0;
    int32_t promotionRewardAmount = 0;
    /// Diamonds for an opponent refresh once the free ones are used.
    int32_t arenaRefreshPrice = 0;
    bool newDefenceRecord = false;
    ZBucketMap<int64_t, std::unique_ptr<SPArenaDefensePlayerInfo>> defenceRecords;
    SPArenaBattlePlayerInfo arenaEnemy;
    SPArenaBattlePlayerInfo revengeEnemy;

    // Recharge and welfare.
    int32_t chargeTotal = 0;
    /// Step + 1 of the charge-gift table is the next first-recharge gift.
    int32_t chargeGiftStep = 0;
    int32_t growthFundBought = 0;
    int32_t permanentGiftBought = 0;

    int32_t freeSweeps = 0;
    int32_t sweepsUsed = 0;

    std::array<int32_t, DoubleKinds> doubleFlags{};

    // Endless trial.
    ZBucketMap<int64_t, SPEndlessChall> endlessHeroes;
    /// Hero ids by position: left, middle, right.
    std::vector<int64_t> endlessFightList;
    std::vector<SPHeroInfo> endlessEnemies;
    int32_t endlessStage = 1;
    int32_t endlessValue2 = 0;
    /// While false the reset button only shows why it cannot reset.
    bool endlessCanReset = true;

    std::unique_ptr<ZExplore> explore;
    std::unique_ptr<ZWeflare> welfare;
    std::unique_ptr<ZActivity> activity;

    ZPlayer();
    ~ZPlayer() override;

    // Look-ups.
    ZHero* getHeroByHeroId(long long id) const;
    ZHero* getHeroFromHeroCode(int code) const;
    ZHero* getHeroByHeroCode(int code) const { return getHeroFromHeroCode(code); }
    ZItem* getItemFromId(long long id) const;
    int getItemNum(int code) const;
    std::vector<ZItem*> getItemFromItemCode(int code) const;
    std::vector<ZItem*> getItemList(int code) const { return getItemFromItemCode(code); }
    /// The stage's stars capped at 3, or -1 when the stage has no record (it cannot be entered yet).
    int getFBPointState(int stage) const;
    int getFBStoryState(int stage) const;
    int getFBAttackNum(int stage) const;
    int fbBossIsTalk(int stage) const;
    int getBigFBStarRewardState(int chapter) const;
    int getTaskRewardNum() const;
    int isGetVipLevelItem(int id) const;
    bool getActiveIsDouble(int kind) const;
    int heroInFormationIndex(long long heroId) const;
    int getHeroInFormationIndex(long long heroId) const;
    /// The heroes of a row in place order (null for an empty place or an unknown id); empty for a row out of range.
    std::vector<ZHero*> getFormationHero(int row) const;
    std::vector<ZHero*> getSpaceCracksFormation(int row) const;
    std::vector<ZHero*> getWorldBossFormation(int row) const;
    std::vector<std::vector<ZHero*>> getArenaHero() const;
    /// New fighters of a main formation row in place order, a blank one for an empty place; none for a row outside
    /// the formation count. Nothing calls it: the battle builds its teams itself.
    std::vector<std::unique_ptr<ZBattleUnit>> getBattleUnitVector(int row) const;
    std::vector<ZHero*> getIsFightingList() const;
    int getIsFightHpToHeroId(long long id) const;
    int getHeroIsAllDead() const;
    ZBucketMap<int64_t, SFVFriendInfo> getFriendMap() const;
    ZBucketMap<int64_t, SFVFriendInfo> getAddFriendAddMap() const;
    /// Pieces are reached through their hero; these stay empty.
    std::vector<ZEquip*> getHeroEquipList(long long /*heroId*/) const { return {}; }
    void refreshEquipInfo(ZByteBuffer* /*buf*/) {}
    void refreshFriendHeader() {}

    // Combat power.
    int64_t getCombatPower(const ZHero* a, const ZHero* b, const ZHero* c) const;
    int64_t getFormationCombatPower(int row) const;
    int64_t getAllCombatPower() const;

    // Changes made by screens.
    int setHeroFormation(int row, int place, long long heroId);
    void setSpaceCracksHeroId(int row, int place, long long heroId);
    void setWroldBossHeroId(int row, int place, long long heroId);
    void setIsFightHeroId(int position, long long heroId);
    void setSystemEmailState(long long mailId);
    void setFBStoryState(int stage, int value) { stageStories.set(stage, value); }
    void setFbBossTalk(int stage) { bossTalks.insert(stage); }
    void deleteRewardData();
    void setRewardMapState(int id, int state);
    int refreshSignInReward(int day, int state);
    int refreshAchieveMentReward(int id);
    void refreshArenaRevengeEnemyPlayerInfo(ZByteBuffer* buf) { revengeEnemy.initInfo(buf); }
    void arenaEnemyPlayerInfoClear() { arenaEnemy.clearData(); }
    void arenaRevengeEnemyPlayerInfoClear() { revengeEnemy.clearData(); }
    int heroIsCanEvolution(const ZHero* hero) const;
    void changeLevelRefreshData();
    void changeVipLevelRefreshData();
    /// Tells the server that the VIP rewards were looked at. Nothing calls it.
    void sendVipLevelItemState();

    /// Whether the stamina countdown runs: only once the server has said when the next point comes.
    bool staminaKnown() const { return staminaKnown_; }

    // Names and battle types of activity dungeon files, by id. Nothing calls these.
    void addFileName(int id, std::string name, int battleType);
    std::string getFileName(int id) const;
    int getActiveFbBattleType(int id) const;

    // Pushes, by module.
    void refreshInfo(ZByteBuffer* buf);
    void playerUpdateBusinessMsgFunc(ZByteBuffer* buf);
    void refreshTiliData(ZByteBuffer* buf);
    void refreshAddFriend(ZByteBuffer* buf);
    void inviteBattleFriendMsgFunc(ZByteBuffer* buf);
    void refreshFriend(ZByteBuffer* buf);
    void refreshVipLevelItemGetVector(ZByteBuffer* buf);
    void refreshfixedFriend(ZByteBuffer* buf);
    void refreshArenaInfo(ZByteBuffer* buf);
    void refreshArenaEnemyPlayerInfo(ZByteBuffer* buf);
    void refershFiexdShopInfo(ZByteBuffer* buf);
    void refreshFormationInfo(ZByteBuffer* buf);
    void refreshItemInfo(ZByteBuffer* buf);
    void refreshHeroInfo(ZByteBuffer* buf);
    void refreshFbRecordInfo(ZByteBuffer* buf);
    void updateFbRecordInfo(ZByteBuffer* buf);
    void playerFBAttackNumMsgFunc(ZByteBuffer* buf);
    void loginRewardMsgFunc(ZByteBuffer* buf);
    void signInRewardMsgFunc(ZByteBuffer* buf);
    void achieveRewardMsgFunc(ZByteBuffer* buf);
    void dailyTaskMsgFunc(ZByteBuffer* buf);
    void refreshActiveIsDouble(ZByteBuffer* buf);
    void refreshWeflareInfo(ZByteBuffer* buf);
    void refreshOnlineRewardsInfo(ZByteBuffer* buf);
    void refreshActivityFBInfo(ZByteBuffer* buf);
    void refreshEndlessChallengeInfo(ZByteBuffer* buf);
    void refreshAllMail(ZByteBuffer* buf);
    void updateOneMail(ZByteBuffer* buf);
    void refreshShopInfo(ZByteBuffer* buf);
    void refreshMysteriousShop(ZByteBuffer* buf);
    void refreshArenaExchangeInfo(ZByteBuffer* buf);
    void refreshExploreExchangeInfo(ZByteBuffer* buf);
    void refreshSoulStoneExchangeInfo(ZByteBuffer* buf);
    void refreshSpaceShopInfo(ZByteBuffer* buf);
    void refreshExploreInfo(ZByteBuffer* buf);

    /// The per-frame tick, dt in seconds: every countdown below, in this order, then those of the sub-objects.
    void updateTime(float dt);
    void updateTiliTime();
    void updateArenaTime(float dt);
    void updateStrengthenPointTime(float dt);
    void updateTaskTime(int64_t ms);
    void updateOnlineTime(int64_t ms) { zstate::countDownToZero(onlineTimeLeft, ms); }
    void updateShopDoubleTime(int64_t ms) { zstate::countDownToZero(shopDoubleTimeLeft, ms); }
    void updateSoulStoneTime(int64_t ms) { zstate::countDownToZero(soulStoneRefreshTime, ms); }

private:
    std::vector<ZHero*> rowHeroes(const std::vector<SFormationRow>& rows, int row) const;
    bool setRowHero(std::vector<SFormationRow>& rows, int row, int place, long long heroId);
    int64_t groupSkillPower(int groupId) const;

    bool staminaKnown_ = false;
    int64_t staminaIntervalSecs_ = 0;
    zstate::ZFrameMs frameMs_;
    std::map<int, std::string> fileNames_;
    std::map<int, int> fileBattleTypes_;
};
