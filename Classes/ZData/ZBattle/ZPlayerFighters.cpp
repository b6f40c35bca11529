// The player's fighters of a formation row, kept beside the battle's fighters that they are made of.
#include "ZData/ZBattle/ZBattleUnit.h"
#include "ZData/state/ZPlayer.h"

std::vector<std::unique_ptr<ZBattleUnit>> ZPlayer::getBattleUnitVector(int row) const
{
    std::vector<std::unique_ptr<ZBattleUnit>> fighters;
    if (row < 0 || row >= formationCount)
        return fighters;
    for (const ZHero* hero : getFormationHero(row))
        fighters.push_back(std::make_unique<ZBattleUnit>(hero));
    return fighters;
}
