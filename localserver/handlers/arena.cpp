// The arena: seeking and refreshing an opponent, the ranking, the revenge opponent, buying attempts and starting
// arena and revenge battles. A few computer-made players stand in the arena from the start.
#include "ZData/rows/ZVipArenaRows.h"
#include "localserver/core/Core.h"
#include "localserver/handlers/BattleStart.h"
#include "localserver/handlers/Handler.h"
#include "localserver/pushes/Push.h"
#include "localserver/state/ComputerPlayers.h"
#include "localserver/state/RoleStore.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace localserver {

namespace {

constexpr MessageId kSeek{3, 51};
constexpr MessageId kSeekReply{3, 55};
constexpr MessageId kRefresh{3, 53};
constexpr MessageId kRanking{3, 56};
constexpr MessageId kRankingReply{3, 57};
constexpr MessageId kRevengeOpponent{3, 58};
constexpr MessageId kRevengeOpponentReply{3, 59};
constexpr MessageId kBuyAttempt{11, 27};
constexpr MessageId kChallenge{4, 7};
constexpr MessageId kRevenge{4, 9};

enum Status : int32_t { kNoOpponent = 1, kDiamondsShort = 2, kNoAttempts = 3, kLimitReached = 4, kNotAvenged = 5 };

/// Each purchase of the day costs this much more than the one before.
constexpr int32_t kAttemptPriceStep = 10;
/// How many players the ranking lists.
constexpr size_t kRankingLength = 50;
/// What a fight is worth, in hundredths of a point: a victory over an equal rival, moved by a twentieth of the
/// score between the two and kept within its bounds; a defeat costs a fixed amount. Honour for a victory.
constexpr int64_t kWinScore = 1000;
constexpr int64_t kWinScoreLeast = 500;
constexpr int64_t kWinScoreMost = 2000;
constexpr int32_t kLossScore = 500;
constexpr int32_t kVictoryHonour = 20;

// Computer players: their hero ids are fixed far beyond the ids the store hands out, so that their arena teams
// can name them before the store has seen them.
ComputerPlayer arenaPlayer(std::string key, std::string name, int32_t level, int64_t score,
                           std::array<int32_t, 3> codes, int64_t firstHeroId)
{
    ComputerPlayer player{std::move(key), {}};
    Role& role = player.role;
    role.profile.name = std::move(name);
    role.profile.level = level;
    role.profile.power = int64_t{level} * 1500;
    role.arena.score = score;
    role.arena.rank = 1;
    Team team;
    for (size_t k = 0; k < codes.size(); ++k) {
        Hero hero;
        hero.id = firstHeroId + static_cast<int64_t>(k);
        hero.code = codes[k];
        hero.level = level;
        hero.values[1] = static_cast<int32_t>(k);
        role.heroes.push_back(hero);
        team.heroes[k] = hero.id;
    }
    role.arena.teams = {team, team, team};
    role.formations = {team};
    return player;
}

const ComputerPlayers::Register kPlayers[] = {
    ComputerPlayers::Register{arenaPlayer("arena-brook", "Brook", 14, 9000, {105, 106, 107}, 900'000'001)},
    ComputerPlayers::Register{arenaPlayer("arena-ember", "Ember", 18, 16000, {101, 102, 103}, 900'000'011)},
    ComputerPlayers::Register{arenaPlayer("arena-thorn", "Thorn", 22, 31000, {109, 110, 111}, 900'000'021)},
    ComputerPlayers::Register{arenaPlayer("arena-vale", "Vale", 26, 52000, {113, 114, 116}, 900'000'031)},
};

/// Whether a player has put a hero into an arena team: the others, such as the dungeons' allies, are not in it.
bool inArena(const Role& role)
{
    return std::ranges::any_of(role.arena.teams, [](const Team& team) {
        return std::ranges::any_of(team.heroes, [](int64_t id) { return id != 0; });
    });
}

/// Everyone in the arena but the player, loaded.
std::vector<Role> rivalsOf(Request& request)
{
    std::vector<Role> rivals;
    for (const int64_t id : request.roles().allPlayers()) {
        if (id == request.role().playerId)
            continue;
        if (auto other = request.roles().load(id); other && !other->heroes.empty() && inArena(*other))
            rivals.push_back(std::move(*other));
    }
    return rivals;
}

/// The rival nearest to the player's score other than `not`; 0 when there is none.
int64_t pickOpponent(Request& request, int64_t notThis)
{
    const int64_t score = request.role().arena.score;
    int64_t best = 0;
    int64_t bestGap = 0;
    for (const Role& rival : rivalsOf(request)) {
        if (rival.playerId == notThis)
            continue;
        const int64_t gap = std::llabs(rival.arena.score - score);
        if (best == 0 || gap < bestGap) {
            best = rival.playerId;
            bestGap = gap;
        }
    }
    return best;
}

/// The start reply of a fight against `opponent`, whose result is counted unless it is a practice.
std::string startFight(Request& request, const Role& opponent, battles::Kind kind, bool practice)
{
    const Role& role = request.role();
    const auto win = static_cast<int32_t>(
        std::clamp(kWinScore + (opponent.arena.score - role.arena.score) / 20, kWinScoreLeast, kWinScoreMost));
    if (!practice)
        battles::expectResult(role.playerId, {.kind = kind,
                                              .stage = battles::kArenaStage,
                                              .opponentId = opponent.playerId,
                                              .winScore = win,
                                              .lossScore = kLossScore,
                                              .honour = kVictoryHonour});
    return battles::battleStart(battles::kArenaStage, win, kLossScore, kVictoryHonour);
}

void seek(Request& request)
{
    Role& role = request.role();
    battles::settleBestBand(role, request.tables());
    role.arena.opponentId = pickOpponent(request, 0);
    request.push(push::kArenaOpponent);
    request.send(kSeekReply, {});
}

void refresh(Request& request)
{
    Role& role = request.role();
    battles::settleBestBand(role, request.tables());
    if (role.arena.freeRefreshes > 0) {
        --role.arena.freeRefreshes;
    } else if (role.profile.diamonds < role.arena.refreshPrice) {
        request.refuse(kDiamondsShort, "You need more diamonds for a new rival.");
        return;
    } else {
        role.profile.diamonds -= role.arena.refreshPrice;
    }
    role.arena.opponentId = pickOpponent(request, role.arena.opponentId);
    request.push(push::kArenaOpponent);
    request.push(push::kCurrencies);
    ZByteBuffer payload;
    payload.writeShort(static_cast<int16_t>(role.arena.freeRefreshes));
    request.reply(payload.bytes());
}

void writeSummary(ZByteBuffer& b, const Role& player)
{
    b.writeLong(player.playerId);
    b.writeString(player.profile.name);
    b.writeShort(static_cast<int16_t>(player.profile.level));
    b.writeShort(static_cast<int16_t>(player.profile.vipLevel));
    b.writeLong(player.arena.score);
    b.writeLong(player.profile.power);
    const Hero none;
    for (const Hero* hero : push::arenaHeroesOf(player)) {
        const Hero& h = hero ? *hero : none;
        b.writeLong(h.id);
        b.writeInt(h.code);
        b.writeShort(static_cast<int16_t>(h.level));
        b.writeShort(static_cast<int16_t>(h.star()));
        b.writeShort(static_cast<int16_t>(h.grade()));
    }
}

void ranking(Request& request)
{
    std::vector<Role> everyone = rivalsOf(request);
    everyone.push_back(request.role());
    std::ranges::stable_sort(everyone, [](const Role& a, const Role& b) { return a.arena.score > b.arena.score; });
    int64_t own = 0;
    for (size_t k = 0; k < everyone.size(); ++k)
        if (everyone[k].playerId == request.role().playerId)
            own = static_cast<int64_t>(k + 1);
    ZByteBuffer body;
    body.writeLong(own);
    const size_t n = std::min(everyone.size(), kRankingLength);
    body.writeInt(static_cast<int32_t>(n));
    for (size_t k = 0; k < n; ++k) {
        body.writeInt(static_cast<int32_t>(k + 1));
        writeSummary(body, everyone[k]);
    }
    request.send(kRankingReply, body.toData());
}

void revengeOpponent(Request& request)
{
    const int64_t recordId = request.body.readLong();
    const int64_t attackerId = request.body.readLong();
    const auto& defences = request.role().arena.defences;
    const auto record = std::ranges::find(defences, recordId, &DefenceRecord::id);
    // The reply carries no status: an unknown record answers with an empty opponent.
    std::optional<Role> attacker;
    if (record != defences.end() && record->attackerId == attackerId)
        attacker = request.roles().load(attackerId);
    ZByteBuffer body;
    body.writeLong(attacker ? attackerId : 0);
    if (attacker)
        battles::writeOpponentRecord(body, *attacker);
    else
        battles::writeEmptyOpponent(body);
    request.send(kRevengeOpponentReply, body.toData());
}

void buyAttempt(Request& request)
{
    Role& role = request.role();
    const auto* vip = request.tables().row<ZVipTable>(role.profile.vipLevel + 1);
    // A VIP level without a row may buy none.
    const int32_t limit = vip ? vip->arenaChallengeBuys : 0;
    if (role.arena.challengesBought >= limit) {
        request.refuse(kLimitReached, "You have bought all the tries you may today.");
        return;
    }
    if (role.profile.diamonds < role.arena.challengePrice) {
        request.refuse(kDiamondsShort, "You need more diamonds.");
        return;
    }
    role.profile.diamonds -= role.arena.challengePrice;
    ++role.arena.challengesLeft;
    ++role.arena.challengesBought;
    role.arena.challengePrice += kAttemptPriceStep;
    request.push(push::kArena);
    request.push(push::kCurrencies);
    request.reply();
}

/// A practice fight spends no attempt and is never reported.
bool takeAttempt(Request& request, bool practice)
{
    if (practice)
        return true;
    Role& role = request.role();
    if (role.arena.challengesLeft <= 0) {
        request.refuse(kNoAttempts, "No tries left today.");
        return false;
    }
    --role.arena.challengesLeft;
    return true;
}

void challenge(Request& request)
{
    const bool practice = request.body.readInt() != 0;
    Role& role = request.role();
    const auto opponent = role.arena.opponentId != 0 ? request.roles().load(role.arena.opponentId) : std::nullopt;
    if (!opponent) {
        request.refuse(kNoOpponent, "Find a rival first.");
        return;
    }
    if (!takeAttempt(request, practice))
        return;
    battles::settleBestBand(role, request.tables());
    request.push(push::kArena);
    request.reply(startFight(request, *opponent, battles::Kind::Arena, practice));
}

void revenge(Request& request)
{
    const int64_t enemyId = request.body.readLong();
    static_cast<void>(request.body.readInt()); // the practice flag
    Role& role = request.role();
    auto& defences = role.arena.defences;
    const auto record = std::ranges::find_if(
        defences, [&](const DefenceRecord& r) { return r.attackerId == enemyId && r.won == 0 && r.revenged == 0; });
    const auto enemy = record != defences.end() ? request.roles().load(enemyId) : std::nullopt;
    if (!enemy) {
        request.refuse(kNotAvenged, "There is no one to take revenge on.");
        return;
    }
    // A revenge is always counted, and so it always takes an attempt: the client starts none as a practice.
    if (!takeAttempt(request, false))
        return;
    battles::settleBestBand(role, request.tables());
    request.push(push::kArena);
    request.reply(startFight(request, *enemy, battles::Kind::Revenge, false));
}

const Handler::Register kRegisters[] = {
    {kSeek, Access::Role, StatusWidth::None, seek},
    {kRefresh, Access::Role, StatusWidth::Short, refresh},
    {kRanking, Access::Role, StatusWidth::None, ranking},
    {kRevengeOpponent, Access::Role, StatusWidth::None, revengeOpponent},
    {kBuyAttempt, Access::Role, StatusWidth::Int, buyAttempt},
    {kChallenge, Access::Role, StatusWidth::Int, challenge},
    {kRevenge, Access::Role, StatusWidth::Int, revenge},
};

}

}
