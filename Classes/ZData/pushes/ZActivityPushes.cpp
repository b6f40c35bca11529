// The activity push: the activity dungeons, the space-rift and world-boss teams, and the endless trial.
#include "ZData/state/ZPlayer.h"

#include "ZData/format/ZByteBuffer.h"
#include "ZData/state/ZStateScreens.h"

namespace {

// Three ids joined by ","; places that a short text leaves out are empty.
ZPlayer::SFormationRow parseRow(std::string_view text)
{
    ZPlayer::SFormationRow row{};
    const auto ids = zstate::splitText(text, ',');
    for (size_t place = 0; place < row.size() && place < ids.size(); ++place)
        row[place] = zstate::toLong(ids[place]);
    return row;
}

// Rows separated by ";".
std::vector<ZPlayer::SFormationRow> parseTeams(std::string_view text)
{
    std::vector<ZPlayer::SFormationRow> teams;
    for (const auto& row : zstate::splitText(text, ';'))
        teams.push_back(parseRow(row));
    return teams;
}

}

void ZPlayer::refreshActivityFBInfo(ZByteBuffer* buf)
{
    activity = std::make_unique<ZActivity>();
    activity->refreshActivityInfo(buf);
    spaceRiftTeams = parseTeams(buf->readStringFromServer());
    worldBossTeams = parseTeams(buf->readStringFromServer());
    refreshEndlessChallengeInfo(buf);
    zscreens::refreshActivityList();
}

void ZPlayer::refreshEndlessChallengeInfo(ZByteBuffer* buf)
{
    endlessStage = buf->readShort();
    endlessValue2 = buf->readShort();
    endlessCanReset = buf->readShort() >= 1;
    const auto fighting = parseRow(buf->readStringFromServer());
    endlessFightList.assign(fighting.begin(), fighting.end());
    endlessEnemies.assign(3, SPHeroInfo{});
    for (auto& enemy : endlessEnemies)
        enemy.initHeroInfoForWuJinTiaoZhan(zstate::splitNumbers(buf->readStringFromServer(), ','));
    endlessHeroes.clear();
    for (const auto& [id, hero] : heroes)
        endlessHeroes.set(id, SPEndlessChall{id, 100});
    // Pairs of a hero id and its HP joined by ":", separated by ",".
    for (const auto& pair : zstate::splitText(buf->readStringFromServer(), ',')) {
        const auto parts = zstate::splitText(pair, ':');
        if (parts.size() < 2)
            continue;
        if (auto* record = endlessHeroes.find(zstate::toLong(parts[0])))
            record->hp = zstate::toInt(parts[1]);
    }
}
