// The battle being played: the fighters by wave, the battle friend, the server's random values, rewards and drops,
// the attacks still playing, the space-rift damage total and the battle record.
#pragma once

#include "ZData/ZBattle/ZBattleRecord.h"
#include "ZData/ZBattle/ZBattleUnit.h"
#include "ZData/skills/ZBuffTypeMap.h"
#include "ZUtility/ZSingleton.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class ZByteBuffer;

/// Screens fill it from a battle-start reply before they open the battle scene; the scene reads and updates it while
/// the battle plays. It keeps the last battle's data until the next battle-start reply. Main thread only.
class ZBattleManager : public ZSingleton<ZBattleManager> {
public:
    enum EBMBattleType {
        Dungeon = 1,
        Arena = 2,
        // Special dungeons; in each, fighters of some elements deal less.
        SpecialDungeon3 = 3,
        SpecialDungeon4 = 4,
        SpecialDungeon5 = 5,
        SpecialDungeon6 = 6,
        SpecialDungeon7 = 7,
        ArenaRevenge = 8,
        SpaceRift = 9,
    };

    using Wave = std::vector<std::unique_ptr<ZBattleUnit>>;
    using Waves = std::vector<Wave>;
    using DropList = std::vector<ZBattleRecord::SBRDropItemInfo>;

    int32_t fbMapId = 0;
    std::string fbMapName;
    int32_t fbPointId = 0;
    /// 0 when the stage has no next stage.
    int32_t nextFbPointId = 0;
    /// The player's teams, a slot may be empty.
    Waves myWaves;
    std::unique_ptr<ZBattleUnit> friendUnit;
    Waves enemyWaves;
    std::unique_ptr<ZBattleRecord> battleRecord;
    /// How many attacks of a fighter are still playing, and how many playing attacks aim at a fighter.
    std::unordered_map<const ZBattleUnit*, int> attackUnitMap;
    std::unordered_map<const ZBattleUnit*, int> defenseUnitMap;
    // The reward information of the battle-start reply.
    int32_t rewardUnused = 0;
    /// Added on screen when an enemy wave is cleared.
    int32_t waveMoney = 0;
    int32_t waveEnergy = 0;
    /// Arena score changes in hundredths, shown after a loss (negated) and after a win.
    int32_t arenaLossScore = 0;
    int32_t arenaWinScore = 0;
    /// A second arena result value, halved after a loss.
    int32_t arenaResultValue = 0;
    int32_t randomCursor = 0;
    std::vector<int16_t> randomValues;
    /// The damage total of a space-rift battle.
    int64_t allHurtValue = 0;
    /// Per enemy wave, per fighter place, what that fighter drops when it falls.
    std::vector<std::vector<DropList>> dropItems;
    DropList extraDropItems;
    /// From the construction of the battle scene to its destruction.
    bool inBattle = false;

    ZBattleManager();
    ~ZBattleManager() override;

    /// Rebuilds the buff-type map from its table: after the tables are read at start-up and after every download.
    void initSkillBuffOnlyData();
    ZBuffTypeMap::SBuffTypeRule getBuffTypeOnly(int kind) const;
    /// Buff kind to rule; the skills read it as well, so it is a singleton of its own.
    ZBuffTypeMap& buffTypeMap() const { return *ZBuffTypeMap::instance(); }

    void initMyBattleUnit(Waves waves);
    void initEnemyBattleUnit(Waves waves);
    /// Reads the battle-friend part of a battle-start reply.
    void setFriendBattleUnit(ZByteBuffer* buf);
    void setFriendBattleUnit(std::unique_ptr<ZBattleUnit> unit);
    void refreshFBDropInfo(ZByteBuffer* buf);
    void refreshBattleRandomValueList(ZByteBuffer* buf);
    void refreshBattleDropItemInfo(ZByteBuffer* buf);
    /// The shared tail of every battle-start reply, after the status and the stage id: rewards, random values,
    /// battle friend and drops, read in that order.
    void readBattleStartTail(ZByteBuffer* buf);

    /// The next random value of the list, used in a circle; 0 from an empty list.
    int getBattleRandomValue();
    /// 1 when the attacker's element has the advantage over the target's, -1 the disadvantage, 0 neither.
    static int battleUnitAttributeRestrain(int attackerElement, int targetElement);
    /// Resolves one attack against its targets, drawing from the random list.
    std::unique_ptr<ZBattleRecord::SBRBattleStep>
    calcAttackResult(ZBattleUnit* attacker, std::vector<ZBattleUnit*> targets, int kind, int battleType);

    void addAttackBattleUnit(const ZBattleUnit* u) { ++attackUnitMap[u]; }
    void addDefenseBattleUnit(const ZBattleUnit* u) { ++defenseUnitMap[u]; }
    void removeAttackBattleUnit(const ZBattleUnit* u) { removeFrom(attackUnitMap, u); }
    void removeDefenseBattleUnit(const ZBattleUnit* u) { removeFrom(defenseUnitMap, u); }
    bool isInAttackBattlelUnit(const ZBattleUnit* u) const { return attackUnitMap.contains(u); }
    bool isInDefenseBattleUnit(const ZBattleUnit* u) const { return defenseUnitMap.contains(u); }
    void clearAttackDefenseMap();

    ZBattleRecord* getBattleRecord();
    /// Forgets the battle: maps, random list, fighters, friend and record.
    void clearBattleData();
    /// The same without the random list.
    void clearBattleUnit();

    void setAllHurtValue(int64_t v) { allHurtValue = v; }
    void addAllHurtValue(int64_t v);

    /// What the fighter at place 0..2 of the 1-based enemy wave drops; empty when the reply named no such list.
    const DropList& getDropItems(int waveNum, int place) const;
    /// The fighters of a team or wave, null for an empty slot; empty for an index with no such list.
    static std::vector<ZBattleUnit*> units(const Waves& waves, int index);

private:
    static void removeFrom(std::unordered_map<const ZBattleUnit*, int>& map, const ZBattleUnit* u);
    ZBattleRecord::SBRBSDefenseInfo damageEntry(const ZBattleUnit& attacker, const ZBattleUnit& target,
                                                const ZSkill& skill, int battleType);
    int32_t hitCount(const ZBattleUnit& attacker, const ZSkill& skill);
};
