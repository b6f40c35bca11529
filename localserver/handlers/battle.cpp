// Battles of the dungeon stages: the start with its random list, friend and drops, the result with stars and
// rewards, and the boss dialogue once shown. The results of the arena's and the space rift's battles, which those
// areas start, are counted here too. A started battle waits in memory for its result; a result sent again after a
// re-login gets the same answer and grants nothing twice.
#include "ZData/ZBattle/ZRiftCheck.h"
#include "ZData/rows/ZDungeonRows.h"
#include "ZData/rows/ZHeroRows.h"
#include "ZData/rows/ZPlayerRows.h"
#include "localserver/handlers/BattleFriends.h"
#include "localserver/handlers/BattleStart.h"
#include "localserver/handlers/Handler.h"
#include "localserver/hub/GuideProgress.h"
#include "localserver/hub/HubRewards.h"
#include "localserver/pushes/Push.h"
#include "localserver/rules/BattleResult.h"
#include "localserver/shop/Tasks.h"
#include "localserver/state/NewRole.h"
#include "localserver/state/RoleStore.h"
#include "localserver/tables/Tables.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace localserver {

namespace {

constexpr MessageId kBattleStart{4, 1};
constexpr MessageId kBattleOver{4, 3};
constexpr MessageId kBossTalkShown{7, 16};
constexpr int32_t kRefused = 1;
constexpr int kRandomValues = 200;
constexpr int32_t kItemKind = 2;
constexpr int32_t kGoldKind = 4;
constexpr int32_t kEnergyKind = 7;
constexpr int64_t kExpPerStamina = 10;
constexpr int32_t kWaveMoney = 20;
constexpr int32_t kWaveEnergy = 5;
/// A defence record's id: the time of the attack and a counter of the attacks within one millisecond.
constexpr int64_t kRecordsPerMs = 1000;
/// The band reward of the arena: diamonds for each band's number.
constexpr int32_t kBandRewardStep = 50;
/// The space rift pays a point of its currency for this much damage, and gold for a victory.
constexpr int64_t kRiftDamagePerCurrency = 100;
constexpr int64_t kRiftVictoryGold = 500;

struct Pending {
    int32_t stage = 0;
    int64_t friendId = 0;
    /// The answer already given, for a result that comes again.
    std::optional<std::string> answer;
    battles::Expected expected;
};

std::map<int64_t, Pending>& pending()
{
    static std::map<int64_t, Pending> battles;
    return battles;
}

std::mutex& pendingMutex()
{
    static std::mutex mutex;
    return mutex;
}

StageValue* findValue(std::vector<StageValue>& values, int32_t id)
{
    const auto it = std::ranges::find(values, id, &StageValue::id);
    return it == values.end() ? nullptr : &*it;
}

int32_t& valueOf(std::vector<StageValue>& values, int32_t id)
{
    if (StageValue* found = findValue(values, id))
        return found->value;
    values.push_back({id, 0});
    return values.back().value;
}

/// The stage is open once the role has a record of it; the first stage of all is always open.
/// A special dungeon's stage (kinds 4 to 6) is open from the level its level list asks for.
bool isOpen(Role& role, const ZFbPointTable& stage)
{
    if (stage.kind >= 4)
        return role.profile.level >= (stage.list2.empty() ? 0 : stage.list2.front());
    return findValue(role.dungeons.stars, stage.id) != nullptr || stage.id == 10101;
}

const BattleFriend* offered(const Role& role, int64_t playerId)
{
    for (const auto* list : {&role.social.battleFriends, &role.social.fixedBattleFriends})
        if (const auto it = std::ranges::find(*list, playerId, &BattleFriend::playerId); it != list->end())
            return &*it;
    return nullptr;
}

/// The friend's leader: id, code, an unused value and its eight attributes; zeros for no friend.
void writeFriend(ZByteBuffer& out, const Request& request, const Role* other)
{
    const Hero* hero = other ? push::leaderOf(*other) : nullptr;
    const ZHeroTable* row = hero ? request.tables().row<ZHeroTable>(hero->code) : nullptr;
    if (!hero || !row || hero->id == 0) {
        out.writeLong(0);
        out.writeInt(0);
        out.writeInt(0);
        for (int i = 0; i < 8; ++i)
            out.writeInt(0);
        return;
    }
    // HP, attack, defence and speed grow with the level and the star and grade multiplier as the client grows its
    // own heroes; the table's numbers are tenfold before that multiplier.
    const double s = std::pow(static_cast<double>(static_cast<float>(row->starCoef) / 100.0f), hero->star());
    const double g = std::pow(static_cast<double>(static_cast<float>(row->gradeCoef) / 100.0f), hero->grade());
    const auto multiplier = static_cast<int64_t>(static_cast<float>(s * g) * 100.0f);
    const auto grown = [&](int32_t base, int32_t growth) {
        return static_cast<int32_t>(multiplier * (int64_t{base} + int64_t{growth} * (hero->level - 1)) / 1000);
    };
    out.writeLong(hero->id);
    out.writeInt(hero->code);
    out.writeInt(0);
    for (const int32_t value : {grown(row->hpBase, row->hpGrowth), grown(row->attackBase, row->attackGrowth),
                                grown(row->defenseBase, row->defenseGrowth), grown(row->rateBase, row->rateGrowth),
                                row->hitRate, row->dodge, row->crit, row->toughness})
        out.writeInt(value);
}

/// The waves that the client keeps, by their monster ids: a wave of three empty places is left out there too.
std::vector<std::array<int32_t, 3>> keptWaves(const ZFbPointTable& stage)
{
    auto idAt = [](const std::vector<int32_t>& ids, size_t k) { return k < ids.size() ? ids[k] : 0; };
    std::vector<std::array<int32_t, 3>> kept;
    for (size_t w = 0; w < stage.place1MonsterIds.size(); ++w) {
        const std::array<int32_t, 3> ids{idAt(stage.place1MonsterIds, w), idAt(stage.place2MonsterIds, w),
                                         idAt(stage.place3MonsterIds, w)};
        if (ids[0] || ids[1] || ids[2])
            kept.push_back(ids);
    }
    return kept;
}

struct Drop {
    int32_t id = 0;
    int32_t kind = 0;
    int32_t count = 0;
};

/// What one enemy carries: energy from the first place, gold from the others, and the stage's first item from the
/// middle of the last wave.
std::vector<Drop> dropsOf(const ZFbPointTable& stage, const std::array<int32_t, 3>& wave, size_t place, bool lastWave)
{
    std::vector<Drop> drops;
    if (wave[place])
        drops.push_back(place == 0 ? Drop{0, kEnergyKind, 2} : Drop{0, kGoldKind, 10});
    if (lastWave && place == 1 && !stage.dropItemCodes.empty())
        drops.push_back({stage.dropItemCodes.front(), kItemKind, 1});
    return drops;
}

/// Three drop lists for every wave that the client keeps.
void writeDrops(ZByteBuffer& out, const ZFbPointTable& stage)
{
    const auto kept = keptWaves(stage);
    out.writeInt(static_cast<int32_t>(kept.size()));
    for (size_t k = 0; k < kept.size(); ++k) {
        out.writeInt(3);
        for (size_t place = 0; place < 3; ++place) {
            const auto drops = dropsOf(stage, kept[k], place, k + 1 == kept.size());
            out.writeInt(static_cast<int32_t>(drops.size()));
            for (const Drop& drop : drops) {
                // id, kind, count: the order of the wire.
                out.writeInt(drop.id);
                out.writeInt(drop.kind);
                out.writeInt(drop.count);
            }
        }
    }
    out.writeInt(0);
}

/// A won stage pays what its battle showed coming in: the money and energy of every cleared wave and what every
/// enemy dropped, so that the victory screen's figures match the battle's counters.
void grantSpoils(Request& request, Role& role, const ZFbPointTable& stage)
{
    const auto kept = keptWaves(stage);
    Granted granted;
    role.profile.gold += int64_t{kWaveMoney} * std::ssize(kept);
    role.profile.energy += int64_t{kWaveEnergy} * std::ssize(kept);
    for (size_t k = 0; k < kept.size(); ++k)
        for (size_t place = 0; place < 3; ++place)
            for (const Drop& drop : dropsOf(stage, kept[k], place, k + 1 == kept.size()))
                grantReward(request, {drop.kind, drop.id, drop.count}, granted);
}

void battleStart(Request& request)
{
    const int32_t stageId = request.body.readInt();
    const int64_t friendId = request.body.readLong();
    Role& role = request.role();
    const auto* stage = request.tables().row<ZFbPointTable>(stageId);
    if (!stage || !isOpen(role, *stage)) {
        request.refuse(kRefused, "This stage is not open yet.");
        return;
    }
    const StageValue* attacks = findValue(role.dungeons.attacksToday, stageId);
    if (stage->dailyAttempts > 0 && attacks && attacks->value >= stage->dailyAttempts) {
        request.refuse(kRefused, "No tries left today for this stage.");
        return;
    }
    if (role.profile.stamina < stage->staminaCost) {
        request.refuse(kRefused, "Not enough stamina.");
        return;
    }
    const BattleFriend* helper = friendId != 0 ? offered(role, friendId) : nullptr;
    if (friendId != 0 && !helper) {
        request.refuse(kRefused, "That ally is no longer on offer.");
        return;
    }
    if (helper && role.profile.gold < helper->price) {
        request.refuse(kRefused, "Not enough gold for that ally.");
        return;
    }
    const std::optional<Role> other = helper ? request.roles().load(helper->playerId) : std::nullopt;
    role.profile.stamina -= stage->staminaCost;
    if (helper)
        role.profile.gold -= helper->price;
    {
        const std::scoped_lock lock(pendingMutex());
        pending()[role.playerId] = {stageId, helper ? helper->playerId : 0, std::nullopt, {}};
    }
    ZByteBuffer out;
    out.writeInt(stageId);
    for (const int32_t reward : {0, kWaveMoney, kWaveEnergy, 0, 0, 0})
        out.writeInt(reward);
    out.writeShort(kRandomValues);
    for (int i = 0; i < kRandomValues; ++i)
        out.writeShort(static_cast<int16_t>(randombytes_uniform(10000)));
    writeFriend(out, request, other ? &*other : nullptr);
    writeDrops(out, *stage);
    request.push(push::kProfile);
    request.push(push::kCurrencies);
    request.push(push::kStamina);
    request.reply(out.toData());
}

std::string overAnswer(bool won, const Profile& before, const Profile& after)
{
    ZByteBuffer out;
    out.writeInt(won ? 0 : 1);
    out.writeInt(before.level);
    out.writeInt(after.level);
    for (const auto& [b, a] : {std::pair{before.exp, after.exp},
                               {before.gold, after.gold},
                               {before.energy, after.energy},
                               {before.spaceRiftCurrency, after.spaceRiftCurrency}}) {
        out.writeLong(b);
        out.writeLong(a);
    }
    return out.toData();
}

/// The guide's two tasks are each finished by winning their stage.
bool advanceStageTasks(Request& request, Role& role, int32_t stageId)
{
    bool moved = false;
    for (const auto& [task, stage] : {std::pair{guide::kTaskA, kFirstStage}, {guide::kTaskB, guide::kSecondStage}}) {
        const auto* row = request.tables().row<ZTaskTable>(task);
        if (row && stage == stageId)
            moved = progressTask(role, task, row->target) || moved;
    }
    return moved;
}

void grantWin(Request& request, Role& role, const ZFbPointTable& stage, int32_t dead, int64_t friendId, bool addFriend)
{
    int32_t& best = valueOf(role.dungeons.stars, stage.id);
    best = std::max(best, std::clamp(3 - dead, 1, 3));
    if (stage.nextStageId != 0)
        valueOf(role.dungeons.stars, stage.nextStageId);
    ++valueOf(role.dungeons.attacksToday, stage.id);
    if (advanceStageTasks(request, role, stage.id))
        request.push(push::kDailyTasks);
    grantSpoils(request, role, stage);
    // Enough experience brings the next level, as the result's level pair tells.
    gainExperience(request, kExpPerStamina * stage.staminaCost);
    // The flag may be left over from an earlier choice; without a friend in this battle it means nothing.
    if (addFriend && friendId != 0 &&
        std::ranges::find(role.social.friends, friendId, &Friend::playerId) == role.social.friends.end() &&
        std::ssize(role.social.friends) < role.profile.maxFriends)
        role.social.friends.push_back({.playerId = friendId, .giftWaiting = 0, .mayGive = 1});
    offerBattleFriends(request);
    request.push(push::kStageUpdate);
    request.push(push::kAttacksToday);
    request.push(push::kProfile);
    request.push(push::kCurrencies);
    request.push(push::kStamina);
    request.push(push::kItems);
    request.push(push::kFriends);
    request.push(push::kBattleFriends);
    request.push(push::kFixedBattleFriends);
}

/// The defender's side of an arena fight: a record of the attack, and the score that a lost defence costs.
void recordDefence(Request& request, const Role& attacker, int64_t defenderId, bool attackerWon, int32_t lossScore)
{
    std::optional<Role> defender = request.roles().load(defenderId);
    if (!defender)
        return;
    const Role before = *defender;
    const int64_t change = attackerWon ? std::min<int64_t>(lossScore, defender->arena.score) : 0;
    defender->arena.score -= change;
    auto& defences = defender->arena.defences;
    int64_t id = request.nowMs() * kRecordsPerMs;
    for (const DefenceRecord& record : defences)
        id = std::max(id, record.id + 1);
    defences.push_back({.id = id,
                        .attackerId = attacker.playerId,
                        .revenged = 0,
                        .scoreChange = static_cast<int32_t>(change),
                        .won = attackerWon ? 0 : 1,
                        .attackMs = request.nowMs()});
    request.roles().save(before, *defender);
}

/// An arena or revenge result: the score moves by the announced amounts, honour comes in full for a victory and by
/// half for a defeat, and a won revenge marks its record avenged. The new score goes out before the answer; the best
/// band stays for the arena's next request (see `settleBestBand`).
void arenaOver(Request& request, Role& role, const battles::Expected& battle, bool won)
{
    battles::settleBestBand(role, request.tables());
    if (won) {
        role.arena.score += battle.winScore;
        role.profile.arenaHonour += battle.honour;
    } else {
        role.arena.score -= std::min<int64_t>(battle.lossScore, role.arena.score);
        role.profile.arenaHonour += battle.honour / 2;
    }
    const int32_t band = battles::arenaBandOf(request.tables(), role.arena.score);
    if (band > role.arena.bestBand)
        role.arena.bandReward = kBandRewardStep * band;
    if (battle.kind == battles::Kind::Revenge && won) {
        for (DefenceRecord& record : role.arena.defences)
            if (record.attackerId == battle.opponentId && record.won == 0 && record.revenged == 0) {
                record.revenged = 1;
                break;
            }
    }
    recordDefence(request, role, battle.opponentId, won, battle.lossScore);
    request.push(push::kCurrencies);
    request.push(push::kArena);
}

/// A space-rift result: the rift currency for the damage dealt, whose check value must match, and gold for a
/// victory. True when the run counted: won, or its damage paid.
bool riftOver(Role& role, bool won, int64_t damage, int64_t check)
{
    const bool paid = damage > 0 && check == zbattle::riftCheckValue(damage);
    if (paid)
        role.profile.spaceRiftCurrency += damage / kRiftDamagePerCurrency;
    if (won)
        role.profile.gold += kRiftVictoryGold;
    return won || paid;
}

void battleOver(Request& request)
{
    Role& role = request.role();
    Pending battle;
    {
        const std::scoped_lock lock(pendingMutex());
        const auto it = pending().find(role.playerId);
        if (it == pending().end()) {
            request.refuse(kRefused, "There is no battle to report.");
            return;
        }
        battle = it->second;
    }
    // A space-rift report carries its damage total before the record; every other kind reports as a dungeon stage
    // does.
    constexpr int kStageBattle = 1;
    constexpr int kRiftBattle = 9;
    const int reportKind = battle.expected.kind == battles::Kind::Rift ? kRiftBattle : kStageBattle;
    std::string fault;
    const std::optional<BattleResult> result = BattleResult::read(request.body, reportKind, &fault);
    if (!result) {
        request.refuse(kRefused, "The battle report could not be read: " + fault + ".");
        return;
    }
    const bool addFriend = result->addFriend;
    const bool won = result->won;
    if (battle.answer) {
        request.reply(*battle.answer);
        return;
    }
    if (battle.expected.kind != battles::Kind::Stage) {
        const Profile before = role.profile;
        bool counted = won;
        if (battle.expected.kind == battles::Kind::Rift) {
            // A lost answer carries no amounts that the game reads, so a lost run whose damage was paid is answered
            // as counted: its result then shows the currency it brought (and no gold, which only a victory pays).
            counted = riftOver(role, won, result->damageTotal, result->checkValue);
            request.push(push::kCurrencies);
            request.push(push::kProfile);
        } else {
            arenaOver(request, role, battle.expected, won);
        }
        const std::string answer = overAnswer(counted, before, role.profile);
        {
            const std::scoped_lock lock(pendingMutex());
            pending()[role.playerId].answer = answer;
        }
        request.reply(answer);
        return;
    }
    const auto* stage = request.tables().row<ZFbPointTable>(battle.stage);
    const Profile before = role.profile;
    const bool counted = won && stage != nullptr;
    if (counted)
        grantWin(request, role, *stage, result->deadNum, battle.friendId, addFriend);
    const std::string answer = overAnswer(counted, before, role.profile);
    {
        const std::scoped_lock lock(pendingMutex());
        pending()[role.playerId].answer = answer;
    }
    request.reply(answer);
}

void bossTalkShown(Request& request)
{
    const int32_t stageId = request.body.readInt();
    Role& role = request.role();
    if (request.tables().row<ZFbPointTable>(stageId) && !findValue(role.dungeons.bossTalks, stageId))
        role.dungeons.bossTalks.push_back({stageId, 1});
}

}

void battles::expectResult(int64_t playerId, const Expected& expected)
{
    const std::scoped_lock lock(pendingMutex());
    pending()[playerId] = {expected.stage, 0, std::nullopt, expected};
}

namespace {

const Handler::Register kRegisterStart{kBattleStart, Access::Role, StatusWidth::Int, battleStart};
const Handler::Register kRegisterOver{kBattleOver, Access::Role, StatusWidth::Int, battleOver};
const Handler::Register kRegisterTalk{kBossTalkShown, Access::Role, StatusWidth::None, bossTalkShown};

}

}
