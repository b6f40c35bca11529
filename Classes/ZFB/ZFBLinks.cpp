#include "ZFB/ZFBLinks.h"

#include "engine/core/Log.h"

namespace fblinks {

bool startBattle(int battleType, int battleId, const std::string& battleName, bool replay)
{
    // The battle scene's change replaces this body with its entry: ZBattleLayer::startBattle(...).
    engine::log("fblinks::startBattle: no battle scene for battle {} of type {} ({}, replay {})", battleId, battleType,
                battleName, replay);
    return false;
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
