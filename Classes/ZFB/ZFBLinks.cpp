#include "ZFB/ZFBLinks.h"

#include "ZBattle/ZBattleLayer.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/objects/ZHero.h"
#include "hero/detail/ZHeroDetailInfo.h"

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

engine::Node* otherHeroDetail(std::unique_ptr<ZHero> hero)
{
    auto* detail = ZHeroDetailInfo::createShowOtherHero(std::move(hero));
    detail->createInitAll();
    return detail;
}

}
