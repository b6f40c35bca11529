// The arena: counters, the three arena teams, defence records and the matched opponent.
#include "localserver/state/store/Sections.h"

namespace localserver {

namespace {

// A plain field added to Arena needs a column here, or sameCounters notices its change but the
// value is back at its default after the next load.
const RowTable<Arena> kArena{
    "arena",
    {column("score", &Arena::score), column("rank", &Arena::rank), column("score_cap", &Arena::scoreCap),
     column("challenges_left", &Arena::challengesLeft), column("challenges_bought", &Arena::challengesBought),
     column("challenge_price", &Arena::challengePrice), column("free_challenge_ms", &Arena::freeChallengeMs),
     column("free_refreshes", &Arena::freeRefreshes), column("refresh_price", &Arena::refreshPrice),
     column("best_band", &Arena::bestBand), column("band_reward", &Arena::bandReward),
     column("opponent_id", &Arena::opponentId)}};
const ListTable<Team> kTeams{"arena_teams", {column("hero", &Team::heroes)}};
const ListTable<DefenceRecord> kDefences{
    "defence_records",
    {column("record_id", &DefenceRecord::id), column("attacker_id", &DefenceRecord::attackerId),
     column("revenged", &DefenceRecord::revenged), column("score_change", &DefenceRecord::scoreChange),
     column("won", &DefenceRecord::won), column("attack_ms", &DefenceRecord::attackMs)}};

// Tells whether the arena row can stay as it is. Both copies drop their lists, which have sections
// of their own, and the rest is compared whole, so a new plain field is covered by itself while a
// new list would need clearing here. If one team changed and nothing else, this gives true and
// only the team table is written.
bool sameCounters(const Arena& a, const Arena& b)
{
    Arena x = a, y = b;
    x.teams = y.teams = {};
    x.defences = y.defences = {};
    return x == y;
}

// Loading the row fills only its columns, so the lists keep what their own tables gave.
const RoleSection kCounters{kArena.schema(),
                            [](Database& db, Role& role) { kArena.load(db, role.playerId, role.arena); },
                            [](Database& db, const Role& role) { kArena.save(db, role.playerId, role.arena); },
                            [](const Role& a, const Role& b) { return sameCounters(a.arena, b.arena); }};

// Loading replaces the three empty teams that an Arena starts with by whatever list the table
// returns.
const RoleSection kTeamList = listSection(
    kTeams, [](auto& role) -> auto& { return role.arena.teams; });
const RoleSection kDefenceList = listSection(
    kDefences, [](auto& role) -> auto& { return role.arena.defences; });

}

}
