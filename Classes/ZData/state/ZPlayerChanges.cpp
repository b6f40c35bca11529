// What screens change in the player's state after their own replies: formations, the endless team, read marks and
// collected rewards.
#include "ZData/state/ZPlayer.h"

#include <algorithm>

// Writes one place of a row and returns true only if the id was stored. All checks precede the
// write, so a refused change leaves the row as it was.
bool ZPlayer::setRowHero(std::vector<SFormationRow>& rows, int row, int place, long long heroId)
{
    if (row < 0 || row >= formationCount || row >= static_cast<int>(rows.size()))
        return false;
    // A place outside the row would be written past its end.
    if (place < 0 || place >= kPlaces)
        return false;
    auto& team = rows[row];
    // An id of 0 empties the place and needs neither check below.
    if (heroId != 0) {
        // A hero may stand only once in a row. In {7, 0, 9}, putting 9 in place 1 is refused, but
        // putting 7 in place 0 again succeeds.
        for (int other = 0; other < kPlaces; ++other)
            if (other != place && team[other] == heroId)
                return false;
        if (!heroes.contains(heroId))
            return false;
    }
    team[place] = heroId;
    return true;
}

int ZPlayer::setHeroFormation(int row, int place, long long heroId)
{
    return setRowHero(formations, row, place, heroId) ? 1 : 0;
}

// The result is dropped, so a refused change goes unreported.
void ZPlayer::setSpaceCracksHeroId(int row, int place, long long heroId)
{
    setRowHero(spaceRiftTeams, row, place, heroId);
}

void ZPlayer::setWroldBossHeroId(int row, int place, long long heroId)
{
    setRowHero(worldBossTeams, row, place, heroId);
}

void ZPlayer::setIsFightHeroId(int position, long long heroId)
{
    // The list never grows here; a position must already exist in it.
    if (position < 0 || position >= static_cast<int>(endlessFightList.size()))
        return;
    // Only heroes with an endless record may be placed, while 0 clears the position.
    if (heroId != 0 && !endlessHeroes.contains(heroId))
        return;
    endlessFightList[position] = heroId;
}

void ZPlayer::setSystemEmailState(long long mailId)
{
    if (auto* mail = mails.find(mailId))
        (*mail)->read = true;
}

void ZPlayer::deleteRewardData()
{
    loginRewards.eraseIf([](int64_t, const SPRewardInfo& reward) { return reward.state == SPRewardInfo::kReceived; });
}

// An unknown id returns before the counts, so they drop only for an entry that exists.
void ZPlayer::setRewardMapState(int id, int state)
{
    auto* reward = loginRewards.find(id);
    if (!reward)
        return;
    reward->state = state;
    loginRewardCount1 -= 1;
    loginRewardCount2 -= 1;
}

int ZPlayer::refreshSignInReward(int day, int state)
{
    auto* entry = signInRewards.find(day);
    if (!entry || state < 0)
        return 0;
    entry->state = static_cast<int16_t>(state);
    return 1;
}

int ZPlayer::refreshAchieveMentReward(int id)
{
    // The erase result guards the count: a second call with the same id returns 0 and leaves it
    // alone.
    if (!achievements.erase(id))
        return 0;
    achievementCount -= 1;
    return 1;
}
