// Saving formations: the main ones, the arena's defence, the space rift's, the world boss's and the endless
// challenge's team. Each formation is three hero ids in place order; place 1 is the leader.
#include "localserver/handlers/Handler.h"
#include "localserver/pushes/Push.h"

#include <algorithm>
#include <set>

namespace localserver {

namespace {

constexpr MessageId kMain{5, 3};
constexpr MessageId kArena{5, 7};
constexpr MessageId kRift{5, 9};
constexpr MessageId kBoss{5, 11};
constexpr MessageId kEndless{5, 13};

// Sent as the status of a refusal. readTeams gives the first three; a missing leader is checked
// only by saveMain.
enum Status : int32_t { kBadCount = 1, kUnknownHero = 2, kHeroTwice = 3, kNoLeader = 4 };

// What readTeams hands back instead of refusing by itself, so that each caller sends the refusal
// and returns in one step.
struct Refusal {
    int32_t status = 0;
    const char* text = "";
};

/// Reads N formations and checks them against the role; the first refusal wins.
std::optional<Refusal> readTeams(Request& request, int16_t count, std::vector<Team>& teams)
{
    const Role& role = request.role();
    // A role whose formationCount is 0 may still save one formation. The count is checked before
    // it sizes the list, so a negative or too large one is refused without reading any ids.
    if (count < 0 || count > std::max(1, role.profile.formationCount))
        return Refusal{kBadCount, "That many formations cannot be saved."};
    teams.assign(static_cast<size_t>(count), Team{});
    for (Team& team : teams)
        for (int64_t& id : team.heroes)
            id = request.body.readLong();
    // The set is new for each team, so a hero may stand in several teams but only once in each:
    // 7,8,0 with 7,9,0 passes, while 7,0,7 is refused. Id 0 is an empty place and may repeat.
    for (const Team& team : teams) {
        std::set<int64_t> seen;
        for (const int64_t id : team.heroes) {
            if (id == 0)
                continue;
            if (std::ranges::none_of(role.heroes, [id](const Hero& hero) { return hero.id == id; }))
                return Refusal{kUnknownHero, "A hero in the formation is not yours."};
            if (!seen.insert(id).second)
                return Refusal{kHeroTwice, "A hero cannot stand in two places."};
        }
    }
    return std::nullopt;
}

// The body holds the page, then the count, then the ids, and must be read in that order.
void saveMain(Request& request)
{
    const int16_t page = request.body.readShort();
    std::vector<Team> teams;
    if (auto refused = readTeams(request, request.body.readShort(), teams))
        return request.refuse(refused->status, refused->text);
    // Only the first team must have its leader place filled; later teams may leave it empty, and
    // an empty list passes.
    if (!teams.empty() && teams.front().heroes[1] == 0)
        return request.refuse(kNoLeader, "The first team needs a leader.");
    Role& role = request.role();
    role.formations = std::move(teams);
    // The page is kept within the formations the role has: with 3 of them, page 5 becomes 2 and a
    // negative page becomes 0.
    role.profile.formationHead = std::clamp<int32_t>(page, 0, std::max(0, role.profile.formationCount - 1));
    request.push(push::kFormations);
    request.reply();
}

// Overwrites the stored teams by position and keeps those beyond the ones sent: with three stored
// and one received, the second and third stay. The other saves replace what they store. This body
// has no page in front of the count.
void saveArena(Request& request)
{
    std::vector<Team> teams;
    if (auto refused = readTeams(request, request.body.readShort(), teams))
        return request.refuse(refused->status, refused->text);
    auto& stored = request.role().arena.teams;
    for (size_t k = 0; k < teams.size(); ++k) {
        if (k >= stored.size())
            stored.resize(k + 1);
        stored[k] = teams[k];
    }
    request.push(push::kArena);
    request.reply();
}

// Shared by the space rift and the world boss; the member pointer says which list of the
// activities is replaced.
void saveActivityTeams(Request& request, std::vector<Team> Activities::*teams)
{
    request.body.readShort(); // the page shown, which these formations do not keep
    std::vector<Team> read;
    if (auto refused = readTeams(request, request.body.readShort(), read))
        return request.refuse(refused->status, refused->text);
    request.role().activities.*teams = std::move(read);
    request.push(push::kActivities);
    request.reply();
}

void saveEndless(Request& request)
{
    // The page comes first here too and has to be read past to reach the count.
    request.body.readShort();
    std::vector<Team> read;
    if (auto refused = readTeams(request, request.body.readShort(), read))
        return request.refuse(refused->status, refused->text);
    // readTeams may accept no team or several, so the exact number is checked here before front()
    // is used.
    if (read.size() != 1)
        return request.refuse(kBadCount, "The endless challenge has one team.");
    request.role().activities.endlessFighters = read.front();
    request.push(push::kActivities);
    request.reply();
}

// The lambdas fix the member pointer, which gives saveActivityTeams the one-argument form that a
// handler needs.
const Handler::Register kRegisters[] = {
    {kMain, Access::Role, StatusWidth::Short, saveMain},
    {kArena, Access::Role, StatusWidth::Short, saveArena},
    {kRift, Access::Role, StatusWidth::Short,
     [](Request& request) { saveActivityTeams(request, &Activities::spaceRiftTeams); }},
    {kBoss, Access::Role, StatusWidth::Short,
     [](Request& request) { saveActivityTeams(request, &Activities::worldBossTeams); }},
    {kEndless, Access::Role, StatusWidth::Short, saveEndless},
};

}

}
