/*
 * Turns the player's rows, a stage row or an arena opponent's record into waves of battle units,
 * and later hands leader and group buffs to the units on the field. The builders share one filter
 * that drops a wave with an empty front, and they keep nullptr for an empty place so that an index
 * stays a place. The waves own their units, while the buff functions work on six plain pointers,
 * entries 0 to 2 for the player's side and 3 to 5 for the enemy's. Stat changes and buffs come
 * first and resetData last.
 */
#include "ZData/ZBattle/ZBattleWaves.h"

#include "ZData/objects/ZHero.h"
#include "ZData/records/ZArenaRecords.h"
#include "ZData/state/ZArith32.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZRows.h"
#include "ZData/state/ZStateSupport.h"
#include "engine/core/Log.h"

namespace zbattle {

namespace {

using Wave = ZBattleManager::Wave;

// Only the first three places count, so a list with nullptr at 0, 1 and 2 and a unit at 3 is not
// kept. The size test lets a shorter or empty list through without reading past its end.
bool keeps(const Wave& list)
{
    for (size_t i = 0; i < list.size() && i < 3; ++i)
        if (list[i])
            return true;
    return false;
}

void keepIfManned(Waves& waves, Wave list)
{
    if (keeps(list))
        waves.push_back(std::move(list));
}

// A null hero still takes its place: heroes A, null, B give B index 2, the place that the card and
// leader logic relies on.
Wave teamOf(const std::vector<ZHero*>& heroes)
{
    Wave team;
    for (const ZHero* hero : heroes)
        team.push_back(hero ? std::make_unique<ZBattleUnit>(hero) : nullptr);
    return team;
}

// A unit whose pos is outside 0 to 2, a negative one included, counts as an enemy, so pos must be
// set before buffs are handed out.
bool onPlayerSide(const ZBattleUnit& unit)
{
    return unit.pos >= 0 && unit.pos <= 2;
}

}

Waves buildPlayerTeams(const ZPlayer& player, int battleType)
{
    Waves teams;
    // The arena branch takes every row it gets and returns early, as formationCount bounds only
    // the other two kinds.
    if (battleType == ZBattleManager::Arena || battleType == ZBattleManager::ArenaRevenge) {
        for (const auto& row : player.getArenaHero())
            keepIfManned(teams, teamOf(row));
        return teams;
    }
    for (int i = 0; i < player.formationCount; ++i) {
        const auto heroes =
            battleType == ZBattleManager::SpaceRift ? player.getSpaceCracksFormation(i) : player.getFormationHero(i);
        keepIfManned(teams, teamOf(heroes));
    }
    return teams;
}

SStageEnemies buildStageEnemyWaves(const ZFbPointTable& stage)
{
    using zstate::entryOr;
    SStageEnemies enemies;
    const std::array<const std::vector<int32_t>*, 3> ids{&stage.place1MonsterIds, &stage.place2MonsterIds,
                                                         &stage.place3MonsterIds};
    const std::array<const std::vector<int32_t>*, 3> levels{&stage.place1Levels, &stage.place2Levels,
                                                            &stage.place3Levels};
    const std::array<const std::vector<int32_t>*, 3> perMilles{&stage.place1PerMilles, &stage.place2PerMilles,
                                                               &stage.place3PerMilles};
    // The first place's id list alone sets the number of waves. With 3 ids there and 2 for the
    // middle place, the third wave reads id 0 in the middle, and further entries of a longer
    // middle list are not read.
    const auto waveCount = static_cast<int64_t>(stage.place1MonsterIds.size());
    for (int64_t w = 0; w < waveCount; ++w) {
        Wave wave;
        bool anyId = false;
        for (size_t p = 0; p < 3; ++p) {
            const int32_t id = entryOr(*ids[p], w, 0);
            // Tracked apart from the row lookup, so three zero ids drop the wave whatever the
            // table returns for key 0.
            anyId = anyId || id != 0;
            const auto* row = zstate::findRow<ZMonsterTable>(static_cast<unsigned>(id));
            wave.push_back(
                row ? std::make_unique<ZBattleUnit>(row, entryOr(*levels[p], w, 0), entryOr(*perMilles[p], w, 0))
                    : nullptr);
            // bossWave counts from 1 while w counts from 0: bossWave 3 matches w 2, and 0 matches
            // no wave, which leaves both boss texts empty.
            if (p == 1 && row && w + 1 == stage.bossWave) {
                enemies.bossName = row->name;
                enemies.bossPicture = row->talkPicture;
            }
        }
        if (anyId)
            keepIfManned(enemies.waves, std::move(wave));
    }
    return enemies;
}

Waves buildArenaEnemyWaves(const SPArenaBattlePlayerInfo& opponent)
{
    Waves waves;
    for (const auto& group : opponent.teams) {
        Wave wave;
        for (const SPHeroInfo& info : group) {
            if (info.heroId == 0) {
                wave.push_back(nullptr);
                continue;
            }
            // This hero ends with the iteration, so a unit must not rely on the pointer after its
            // constructor returns.
            const ZHero hero(info);
            wave.push_back(std::make_unique<ZBattleUnit>(&hero));
        }
        keepIfManned(waves, std::move(wave));
    }
    return waves;
}

void prepareArenaFighters(Waves& waves)
{
    for (auto& wave : waves)
        for (auto& unit : wave)
            if (unit) {
                // The base is raised before resetData so that the refill starts from the new
                // value. Run this once per set of waves: a second call would take 100 to 300 and
                // then to 900.
                unit->hpBase = zstate::mul32(unit->hpBase, 3);
                unit->resetData();
            }
}

void addBattleUnitLeaderAndPassiveSkill(const Cards& cards, ZBattleUnit* holder, const ZSkill* skill)
{
    if (!holder || !skill || !skill->buff)
        return;
    const ZSkillBuff& buff = *skill->buff;
    // These are the first card indices of the two sides as the holder sees them: 0 and 3 for a
    // player's unit, 3 and 0 for an enemy.
    const size_t own = onPlayerSide(*holder) ? 0 : 3;
    const size_t other = own == 0 ? 3 : 0;
    std::vector<ZBattleUnit*> receivers;
    const auto side = [&](size_t first, bool byElement) {
        for (size_t i = first; i < first + 3; ++i)
            if (cards[i] && (!byElement || cards[i]->element == buff.buffElement))
                receivers.push_back(cards[i]);
    };
    // For a holder at pos 1, kind 6 picks those of cards 3 to 5 whose element equals buffElement.
    // Kind 2 and unknown kinds are logged and leave the receiver list empty, so nobody gets the
    // buff.
    switch (buff.targetKind) {
    case 1: receivers.push_back(holder); break;
    case 3: side(own, false); break;
    case 4: side(other, false); break;
    case 5: side(own, true); break;
    case 6: side(other, true); break;
    case 2: engine::logError("addBattleUnitLeaderAndPassiveSkill error skillId : {}", skill->skillId); break;
    default: engine::logError("addBattleUnitLeaderAndPassiveSkill error ZSkillId : {}", skill->skillId); break;
    }
    // Each receiver gets its own copy, because the skill passed in may be a local that ends right
    // after the call, as the group skill does.
    for (ZBattleUnit* receiver : receivers)
        receiver->addSelfBuff(std::make_unique<ZSkillBuff>(&buff));
}

void giveLeaderAndGroupBuffs(const Cards& cards, bool playerSide)
{
    const size_t first = playerSide ? 0 : 3;
    ZBattleUnit* leader = cards[first + 1];
    if (leader && leader->leaderSkill && leader->leaderSkill->buff)
        addBattleUnitLeaderAndPassiveSkill(cards, leader, leader->leaderSkill.get());
    // The player's group is the whole team with the leader holding it; an enemy group (only arena heroes form one)
    // is held by the first place.
    ZBattleUnit* holder = playerSide ? leader : cards[3];
    // The null tests must stay in front: they guard the groupId reads, and on the enemy side first
    // is 3, so cards[3] is known to be set before its unitType is read.
    const bool grouped =
        cards[first] && cards[first + 1] && cards[first + 2] && (playerSide || cards[3]->unitType == 1) &&
        cards[first]->groupId == cards[first + 1]->groupId && cards[first]->groupId == cards[first + 2]->groupId;
    if (grouped)
        if (const auto* row = zstate::findRow<ZHeroGroupTable>(static_cast<unsigned>(cards[first]->groupId))) {
            const ZSkill groupSkill(row->skillId, 0, 0);
            addBattleUnitLeaderAndPassiveSkill(cards, holder, &groupSkill);
        }
    // Runs after both buffs, and also when neither was given, so a side is refilled either way.
    for (size_t i = first; i < first + 3; ++i)
        if (cards[i])
            cards[i]->resetData();
}

}
