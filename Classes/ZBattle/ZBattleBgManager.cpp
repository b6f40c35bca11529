#include "ZBattle/ZBattleBgManager.h"

#include "ZBattle/ZBattleElements.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <string>

namespace {

/// One place and variant: its sheet, its lower frame, and whether the frame with "book" before ".png" lies over
/// the fighters.
struct Background {
    int code;
    const char* sheet;
    const char* frame;
    bool hasUpper;
};

constexpr Background kBackgrounds[] = {
    {1001, "pic/BBZhanChui1.plist", "bbZhanchui01.png", false},
    {1002, "pic/BBZhanChui2.plist", "bbZhanchui02.png", true},
    {1003, "pic/BBZhanChui3.plist", "bbZhanchui03.png", true},
    {2001, "pic/BBZhuiHunFeng1.plist", "bbZhuihunfeng01.png", true},
    {2002, "pic/BBZhuiHunFeng2.plist", "bbZhuihunfeng02.png", true},
    {2003, "pic/BBZhuiHunFeng3.plist", "bbZhuihunfeng03.png", true},
    {3001, "pic/BBLongHuMen1.plist", "bbLonghumen01.png", true},
    {3002, "pic/BBLongHuMen2.plist", "bbLonghumen02.png", true},
    {3003, "pic/BBLongHuMen3.plist", "bbLonghumen03.png", true},
    {4001, "pic/BBJunShiJiDi1.plist", "bbJunshijidi01.png", true},
    {4002, "pic/BBJunShiJiDi2.plist", "bbJunshijidi02.png", false},
    {4003, "pic/BBJunShiJiDi3.plist", "bbJunshijidi03.png", true},
    {5001, "pic/BBXuanZhiShan1.plist", "bbXuanzhishan01.png", true},
    {5002, "pic/BBXuanZhiShan2.plist", "bbXuanzhishan02.png", false},
    {5003, "pic/BBXuanZhiShan3.plist", "bbXuanzhishan03.png", true},
    {6001, "pic/BBShiNvGuMu1.plist", "bbShinvgumu01.png", false},
    {6002, "pic/BBShiNvGuMu2.plist", "bbShinvgumu02.png", false},
    {6003, "pic/BBShiNvGuMu3.plist", "bbShinvgumu03.png", false},
    {7001, "pic/BBZuiEDuShi1.plist", "bbZuiedushi01.png", true},
    {7002, "pic/BBZuiEDuShi2.plist", "bbZuiedushi02.png", true},
    {7003, "pic/BBZuiEDuShi3.plist", "bbZuiedushi03.png", true},
    {8001, "pic/BBMuSeZhuangYuan1.plist", "bbMusezhuangyuan01.png", true},
    {8002, "pic/BBMuSeZhuangYuan2.plist", "bbMusezhuangyuan02.png", true},
    {8003, "pic/BBMuSeZhuangYuan3.plist", "bbMusezhuangyuan03.png", true},
    {9001, "pic/BBKuangShe1.plist", "bbKuangshe01.png", true},
    {9002, "pic/BBKuangShe2.plist", "bbKuangshe02.png", true},
    {9003, "pic/BBKuangShe3.plist", "bbKuangshe03.png", true},
    {9101, "pic/BBHuoDong1.plist", "bbHuoDong01.png", true},
    {9102, "pic/BBHuoDong2.plist", "bbHuoDong02.png", true},
    {9103, "pic/BBHuoDong3.plist", "bbHuoDong03.png", true},
};

const Background* find(int code)
{
    const auto* found = std::ranges::find(kBackgrounds, code, &Background::code);
    return found == std::end(kBackgrounds) ? nullptr : found;
}

/// A node holding the picture, placed on the field and scaled so that the picture fills the field's height.
engine::Node* fitted(const std::string& sheet, const std::string& frame)
{
    auto* sprite = ZSpriteManager::instance()->parseSpriteFormPlistFile(sheet + "," + frame);
    if (!sprite)
        return nullptr;
    auto* node = engine::Node::create();
    node->addChild(sprite);
    node->setContentSize(sprite->contentSize());
    ui::place(*node, battle::kField);
    if (node->contentSize().height > 0)
        node->setScale(ui::size(battle::kField).height / node->contentSize().height);
    return node;
}

}

engine::Node* ZBattleBgManager::getBattleBgDown(EBBMType code) const
{
    const Background* background = find(code);
    return background ? fitted(background->sheet, background->frame) : nullptr;
}

engine::Node* ZBattleBgManager::getBattleBgUp(EBBMType code) const
{
    const Background* background = find(code);
    if (!background || !background->hasUpper)
        return nullptr;
    std::string frame = background->frame;
    frame.insert(frame.size() - 4, "book");
    return fitted(background->sheet, frame);
}
