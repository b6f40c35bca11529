#include "ZFB/ZFBLinks.h"

#include "ZBattle/ZBattleLayer.h"
#include "ZData/ZBattle/ZBattleManager.h"

namespace fblinks {

bool startBattle(int battleType, int battleId, const std::string& battleName, bool replay)
{
    return ZBattleLayer::startBattle(static_cast<ZBattleManager::EBMBattleType>(battleType), battleId, battleName,
                                     replay) != nullptr;
}

std::string& battleName()
{
    static std::string name;
    return name;
}

}

namespace fblinks {

engine::Node* otherHeroDetail(ZHero& /*hero*/)
{
    // The hero screens' change fills this in: ZHeroDetailInfo::createShowOtherHero, then createInitAll.
    return nullptr;
}

}
