// The activity data and the space-rift battle. A role that has never asked gets the activity groups on its first
// request: two groups of activity dungeons and the four mode groups, which have no entries.
#include "ZData/rows/ZGuideRows.h"
#include "localserver/handlers/BattleStart.h"
#include "localserver/handlers/Handler.h"
#include "localserver/pushes/Push.h"
#include "localserver/tables/Tables.h"

#include <algorithm>
#include <array>

namespace localserver {

namespace {

constexpr MessageId kActivityData{8, 50};
constexpr MessageId kRiftBattle{4, 13};

enum Status : int32_t { kRiftClosed = 1, kNoSuchEntrance = 2, kNoRiftTeam = 3 };

/// The space-rift stages of the left and the right entrance.
constexpr int32_t kRiftStages[] = {90001, 90002};
/// The module whose row says at which level the space rift opens; without the row it stays shut.
constexpr int32_t kRiftModule = 13;

ActivityEntry entry(int64_t id, const char* element, int32_t state, int32_t attacks, const char* stages,
                    int32_t battleType, const char* label)
{
    ActivityEntry e;
    e.id = id;
    e.namePicture = std::string("alName") + element + ".png";
    e.icon = std::string("alIcon") + element + ".png";
    e.state = state;
    e.attacksLeft = attacks;
    e.stages = stages;
    e.battleType = battleType;
    e.label = label;
    e.description = std::string("[0XFFFFD36E,") + element + "] heroes\\nfight better here.";
    e.closedText = "Opens at the weekend.";
    return e;
}

std::vector<ActivityGroup> startingGroups()
{
    return {
        // The special dungeons' stages, each entry fought under its own battle type.
        {17,
         "alGroupHeroes.png",
         {entry(1701, "Fire", 1, 3, "50101,50102,50103", 3, "Daily"),
          entry(1702, "Water", 1, 0, "50101,50102", 4, "Daily"), entry(1703, "Wood", 0, 3, "50101", 5, "Weekend")}},
        {18, "alGroupElite.png", {entry(1801, "Gold", 1, 2, "50101,50102", 6, "Daily")}},
        {24, "alGroupRift.png", {}},
        {25, "alGroupBoss.png", {}},
        {26, "alGroupTrial.png", {}},
        {27, "alGroupChallenge.png", {}},
    };
}

/// The first stage of the endless challenge: three enemies of one level, leader in the middle.
void startEndlessChallenge(Role& role)
{
    constexpr std::array<int32_t, 3> kEnemies{110, 118, 112};
    constexpr int32_t kLevel = 12;
    for (size_t k = 0; k < kEnemies.size(); ++k) {
        auto& enemy = role.activities.endlessEnemies[k];
        enemy = {};
        enemy.code = kEnemies[k];
        enemy.level = kLevel;
        enemy.values[1] = static_cast<int32_t>(k); // stars
    }
    if (role.activities.endlessFighters.heroes == std::array<int64_t, 3>{} && !role.formations.empty())
        role.activities.endlessFighters = role.formations.front();
}

void activityData(Request& request)
{
    Role& role = request.role();
    if (role.activities.groups.empty()) {
        role.activities.groups = startingGroups();
        startEndlessChallenge(role);
    }
    request.push(push::kActivities);
}

bool riftOpen(Request& request)
{
    const auto* module = request.tables().row<ZModuleOPenTable>(kRiftModule);
    return module && request.role().profile.level >= module->threshold;
}

bool anyHero(const std::vector<Team>& teams)
{
    return std::ranges::any_of(
        teams, [](const Team& team) { return std::ranges::any_of(team.heroes, [](int64_t id) { return id != 0; }); });
}

void riftBattle(Request& request)
{
    const int16_t side = request.body.readShort();
    if (side < 0 || side > 1) {
        request.refuse(kNoSuchEntrance, "There is no such entrance.");
        return;
    }
    if (!riftOpen(request)) {
        request.refuse(kRiftClosed, "The space rift is not open to you yet.");
        return;
    }
    // A rift battle without heroes would be lost before it began: a role that never chose its rift team fights with
    // its main team, as the endless challenge does.
    Role& role = request.role();
    if (!anyHero(role.activities.spaceRiftTeams) && anyHero(role.formations)) {
        role.activities.spaceRiftTeams = role.formations;
        request.push(push::kActivities);
    }
    if (!anyHero(role.activities.spaceRiftTeams)) {
        request.refuse(kNoRiftTeam, "Choose your space-rift team first.");
        return;
    }
    battles::expectResult(role.playerId, {.kind = battles::Kind::Rift, .stage = kRiftStages[side]});
    request.reply(battles::battleStart(kRiftStages[side]));
}

const Handler::Register kRegisters[] = {
    {kActivityData, Access::Role, StatusWidth::None, activityData},
    {kRiftBattle, Access::Role, StatusWidth::Int, riftBattle},
};

}

}
