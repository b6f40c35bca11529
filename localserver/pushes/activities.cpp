// Activity dungeons with the space-rift, world-boss and endless-challenge state. The texts in it are always
// complete: three ids a row and eighteen numbers an enemy.
#include "localserver/pushes/Push.h"

namespace localserver {

namespace {

using namespace push;

void writeGroups(ZByteBuffer& b, const std::vector<ActivityGroup>& groups)
{
    const size_t n = writeIntCount(b, groups.size());
    for (size_t g = 0; g < n; ++g) {
        keepRoom(b);
        b.writeInt(groups[g].id);
        b.writeString(groups[g].picture);
        const auto& entries = groups[g].entries;
        const size_t m = writeIntCount(b, entries.size());
        for (size_t k = 0; k < m; ++k) {
            const auto& e = entries[k];
            keepRoom(b);
            b.writeLong(e.id);
            b.writeString(e.namePicture);
            b.writeInt(e.state);
            b.writeInt(e.attacksLeft);
            b.writeString(e.stages);
            b.writeString(e.icon);
            b.writeString(e.description);
            b.writeString(e.label);
            b.writeInt(e.battleType);
            b.writeString(e.closedText);
        }
    }
}

std::string teamText(const Team& team)
{
    return fmt::format("{},{},{}", team.heroes[0], team.heroes[1], team.heroes[2]);
}

/// Rows of three ids, ";" between rows; at least as many rows as the player has formations.
std::string rowsText(const std::vector<Team>& teams, int32_t formationCount)
{
    std::string text;
    for (const auto& team : padded(teams, static_cast<size_t>(std::max(1, formationCount))))
        text += (text.empty() ? "" : ";") + teamText(team);
    return text;
}

std::string enemyText(const EndlessEnemy& enemy)
{
    return fmt::format("{},{},{}", enemy.code, enemy.level, fmt::join(enemy.values, ","));
}

std::string hpText(const std::vector<HeroHp>& hp)
{
    std::string text;
    for (const auto& entry : hp)
        text += fmt::format("{}{}:{}", text.empty() ? "" : ",", entry.heroId, entry.hp);
    return text;
}

bool writeActivities(const PushContext& c, ZByteBuffer& b)
{
    const auto& a = c.role.activities;
    writeGroups(b, a.groups);
    b.writeString(rowsText(a.spaceRiftTeams, c.role.profile.formationCount));
    b.writeString(rowsText(a.worldBossTeams, c.role.profile.formationCount));
    b.writeShort(static_cast<int16_t>(a.endlessStage));
    b.writeShort(static_cast<int16_t>(a.endlessValue2));
    b.writeShort(static_cast<int16_t>(a.endlessResetsLeft));
    b.writeString(teamText(a.endlessFighters));
    for (const auto& enemy : a.endlessEnemies)
        b.writeString(enemyText(enemy));
    b.writeString(hpText(a.endlessHp));
    return true;
}

const Push::Register kWriter{kActivities, writeActivities};

}

}
