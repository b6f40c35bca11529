// Activity dungeons, the space-rift and world-boss teams and the endless challenge.
#include "localserver/state/store/Sections.h"

namespace localserver {

namespace {

// The tables stand above the sections because statics in one source file are initialised in order,
// and the sections ask them for their schema while being built.
const ListTable<ActivityGroup> kGroups{
    "activity_groups", {column("group_id", &ActivityGroup::id), column("picture", &ActivityGroup::picture)}};
// The group's place in the list is the kind.
const ListTable<ActivityEntry> kEntries{
    "activity_entries",
    {column("entry_id", &ActivityEntry::id), column("name_picture", &ActivityEntry::namePicture),
     column("state", &ActivityEntry::state), column("attacks_left", &ActivityEntry::attacksLeft),
     column("stages", &ActivityEntry::stages), column("icon", &ActivityEntry::icon),
     column("description", &ActivityEntry::description), column("label", &ActivityEntry::label),
     column("battle_type", &ActivityEntry::battleType), column("closed_text", &ActivityEntry::closedText)}};
// Kind 0 space rift, 1 world boss.
const ListTable<Team> kTeams{"activity_teams", {column("hero", &Team::heroes)}};

const RowTable<Activities> kEndless{"endless_challenge",
                                    {column("stage", &Activities::endlessStage),
                                     column("value2", &Activities::endlessValue2),
                                     column("resets_left", &Activities::endlessResetsLeft)}};
const RowTable<Team> kFighters{"endless_fighters", {column("hero", &Team::heroes)}};
const ListTable<EndlessEnemy> kEnemies{"endless_enemies",
                                       {column("code", &EndlessEnemy::code), column("level", &EndlessEnemy::level),
                                        column("value", &EndlessEnemy::values)}};
const ListTable<HeroHp> kHp{"endless_hp", {column("hero_id", &HeroHp::heroId), column("hp", &HeroHp::hp)}};

// Entries are fetched by their group's position, not by group_id, so the groups must come back in
// the order they were saved.
void loadGroups(Database& db, Role& role)
{
    auto& groups = role.activities.groups;
    groups = kGroups.load(db, role.playerId);
    for (size_t k = 0; k < groups.size(); ++k)
        groups[k].entries = kEntries.load(db, role.playerId, static_cast<int64_t>(k));
}

void saveGroups(Database& db, const Role& role)
{
    const auto& groups = role.activities.groups;
    // Clears the entries of all positions first. If three groups become two, the loop below saves
    // positions 0 and 1 and would leave the rows of position 2 behind.
    kEntries.removeAll(db, role.playerId);
    kGroups.save(db, role.playerId, groups);
    for (size_t k = 0; k < groups.size(); ++k)
        kEntries.save(db, role.playerId, groups[k].entries, static_cast<int64_t>(k));
}

void loadEndless(Database& db, Role& role)
{
    auto& a = role.activities;
    kEndless.load(db, role.playerId, a);
    kFighters.load(db, role.playerId, a.endlessFighters);
    const auto enemies = kEnemies.load(db, role.playerId);
    // With fewer stored rows than places, the remaining enemies keep their defaults; rows past the
    // third are ignored.
    for (size_t k = 0; k < enemies.size() && k < a.endlessEnemies.size(); ++k)
        a.endlessEnemies[k] = enemies[k];
    a.endlessHp = kHp.load(db, role.playerId);
}

void saveEndless(Database& db, const Role& role)
{
    const auto& a = role.activities;
    kEndless.save(db, role.playerId, a);
    kFighters.save(db, role.playerId, a.endlessFighters);
    // All three places are written, even zeroed ones, so that an enemy's row position stays its
    // place in the array.
    kEnemies.save(db, role.playerId, std::vector<EndlessEnemy>(a.endlessEnemies.begin(), a.endlessEnemies.end()));
    kHp.save(db, role.playerId, a.endlessHp);
}

// Compares what saveEndless writes. The comparison of whole Activities would also see groups and
// teams, and a changed team would rewrite the endless tables. A field added to those tables must
// be added here too, or a change to it alone is not saved.
bool sameEndless(const Activities& a, const Activities& b)
{
    return a.endlessStage == b.endlessStage && a.endlessValue2 == b.endlessValue2 &&
           a.endlessResetsLeft == b.endlessResetsLeft && a.endlessFighters == b.endlessFighters &&
           a.endlessEnemies == b.endlessEnemies && a.endlessHp == b.endlessHp;
}

// Groups and entries form one section because moving a group changes the kind of its entries.
const RoleSection kGroupList{kGroups.schema() + kEntries.schema(), loadGroups, saveGroups,
                             [](const Role& a, const Role& b) { return a.activities.groups == b.activities.groups; }};
// Shares kTeams with the world boss list. The last argument, the kind, keeps the two apart, so the
// numbers must differ and must not change once roles are stored.
const RoleSection kSpaceRift = listSection(
    kTeams, [](auto& role) -> auto& { return role.activities.spaceRiftTeams; }, 0);
const RoleSection kWorldBoss = listSection(
    kTeams, [](auto& role) -> auto& { return role.activities.worldBossTeams; }, 1);
const RoleSection kEndlessChallenge{
    kEndless.schema() + kFighters.schema() + kEnemies.schema() + kHp.schema(), loadEndless, saveEndless,
    [](const Role& a, const Role& b) { return sameEndless(a.activities, b.activities); }};

}

}
