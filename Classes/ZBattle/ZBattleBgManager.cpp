#include "ZBattle/ZBattleBgManager.h"

#include "ZBattle/ZBattleBackgrounds.h"
#include "ZBattle/ZBattleElements.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace {

/// One place and variant: the classes of its lower picture and, when it has one, of its upper picture.
struct Background {
    int code;
    engine::Node* (*down)();
    engine::Node* (*up)();
};

constexpr Background kBackgrounds[] = {
    {1001, &ZBBZhanChui1Down::create, nullptr},
    {1002, &ZBBZhanChui2Down::create, &ZBBZhanChui2Up::create},
    {1003, &ZBBZhanChui3Down::create, &ZBBZhanChui3Up::create},
    {2001, &ZBBZhuiHunFeng1Down::create, &ZBBZhuiHunFeng1Up::create},
    {2002, &ZBBZhuiHunFeng2Down::create, &ZBBZhuiHunFeng2Up::create},
    {2003, &ZBBZhuiHunFeng3Down::create, &ZBBZhuiHunFeng3Up::create},
    {3001, &ZBBLongHuMen1Down::create, &ZBBLongHuMen1Up::create},
    {3002, &ZBBLongHuMen2Down::create, &ZBBLongHuMen2Up::create},
    {3003, &ZBBLongHuMen3Down::create, &ZBBLongHuMen3Up::create},
    {4001, &ZBBJunShiJiDi1Down::create, &ZBBJunShiJiDi1Up::create},
    {4002, &ZBBJunShiJiDi2Down::create, nullptr},
    {4003, &ZBBJunShiJiDi3Down::create, &ZBBJunShiJiDi3Up::create},
    {5001, &ZBBXuanZhiShan1Down::create, &ZBBXuanZhiShan1Up::create},
    {5002, &ZBBXuanZhiShan2Down::create, nullptr},
    {5003, &ZBBXuanZhiShan3Down::create, &ZBBXuanZhiShan3Up::create},
    {6001, &ZBBShiNvGuMu1Down::create, nullptr},
    {6002, &ZBBShiNvGuMu2Down::create, nullptr},
    {6003, &ZBBShiNvGuMu3Down::create, nullptr},
    {7001, &ZBBZuiEDuShi1Down::create, &ZBBZuiEDuShi1Up::create},
    {7002, &ZBBZuiEDuShi2Down::create, &ZBBZuiEDuShi2Up::create},
    {7003, &ZBBZuiEDuShi3Down::create, &ZBBZuiEDuShi3Up::create},
    {8001, &ZBBMuSeZhuangYuan1Down::create, &ZBBMuSeZhuangYuan1Up::create},
    {8002, &ZBBMuSeZhuangYuan2Down::create, &ZBBMuSeZhuangYuan2Up::create},
    {8003, &ZBBMuSeZhuangYuan3Down::create, &ZBBMuSeZhuangYuan3Up::create},
    {9001, &ZBBKuangShe1Down::create, &ZBBKuangShe1Up::create},
    {9002, &ZBBKuangShe2Down::create, &ZBBKuangShe2Up::create},
    {9003, &ZBBKuangShe3Down::create, &ZBBKuangShe3Up::create},
    {9101, &ZBBHuoDong1Down::create, &ZBBHuoDong1Up::create},
    {9102, &ZBBHuoDong2Down::create, &ZBBHuoDong2Up::create},
    {9103, &ZBBHuoDong3Down::create, &ZBBHuoDong3Up::create},
};

const Background* find(int code)
{
    const auto* found = std::ranges::find(kBackgrounds, code, &Background::code);
    return found == std::end(kBackgrounds) ? nullptr : found;
}

/// Places the picture on the field and scales it so that it fills the field's height.
engine::Node* fitted(engine::Node* node)
{
    if (!node)
        return nullptr;
    ui::place(*node, battle::kField);
    if (node->contentSize().height > 0)
        node->setScale(ui::size(battle::kField).height / node->contentSize().height);
    return node;
}

}

engine::Node* ZBattleBgManager::getBattleBgDown(EBBMType code) const
{
    const Background* background = find(code);
    return background ? fitted(background->down()) : nullptr;
}

engine::Node* ZBattleBgManager::getBattleBgUp(EBBMType code) const
{
    const Background* background = find(code);
    return background && background->up ? fitted(background->up()) : nullptr;
}

bool ZBBPictureNode::addPicture(const char* spec)
{
    auto* sprite = ZSpriteManager::instance()->parseSpriteFormPlistFile(spec);
    if (!sprite)
        return false;
    addChild(sprite);
    setContentSize(sprite->contentSize());
    return true;
}
