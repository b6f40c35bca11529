/*
 * Turns a background code and a layer into a scene node fitted to the battle field. The public
 * getters search a compile-time list of picture classes; the matching class fills its node through
 * addPicture(), and fitted() then places and scales it. A null from the search passes through to
 * the caller. Nothing is cached here, so a repeated call builds a new node.
 */
#include "ZBattle/ZBattleBgManager.h"

#include "ZBattle/ZBattleBackgrounds.h"
#include "ZBattle/ZBattleElements.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "engine/render/Sprite.h"

namespace {

/// Builds the picture of `code` on `layer` from the first of `Pictures` that has them; null when none has.
template <class... Pictures>
engine::Node* pictureOf(int code, ZBBLayer layer)
{
    // The comma expression yields true whatever create() returns, so the fold stops at the first
    // class that matches, even if its picture is missing and the result stays null.
    engine::Node* made = nullptr;
    (void)((Pictures::code == code && Pictures::layer == layer && (made = Pictures::create(), true)) || ...);
    return made;
}

engine::Node* picture(int code, ZBBLayer layer)
{
    return pictureOf<
        ZBBZhanChui1Down, ZBBZhanChui2Down, ZBBZhanChui2Up, ZBBZhanChui3Down, ZBBZhanChui3Up, ZBBZhuiHunFeng1Down,
        ZBBZhuiHunFeng1Up, ZBBZhuiHunFeng2Down, ZBBZhuiHunFeng2Up, ZBBZhuiHunFeng3Down, ZBBZhuiHunFeng3Up,
        ZBBLongHuMen1Down, ZBBLongHuMen1Up, ZBBLongHuMen2Down, ZBBLongHuMen2Up, ZBBLongHuMen3Down, ZBBLongHuMen3Up,
        ZBBJunShiJiDi1Down, ZBBJunShiJiDi1Up, ZBBJunShiJiDi2Down, ZBBJunShiJiDi3Down, ZBBJunShiJiDi3Up,
        ZBBXuanZhiShan1Down, ZBBXuanZhiShan1Up, ZBBXuanZhiShan2Down, ZBBXuanZhiShan3Down, ZBBXuanZhiShan3Up,
        ZBBShiNvGuMu1Down, ZBBShiNvGuMu2Down, ZBBShiNvGuMu3Down, ZBBZuiEDuShi1Down, ZBBZuiEDuShi1Up, ZBBZuiEDuShi2Down,
        ZBBZuiEDuShi2Up, ZBBZuiEDuShi3Down, ZBBZuiEDuShi3Up, ZBBMuSeZhuangYuan1Down, ZBBMuSeZhuangYuan1Up,
        ZBBMuSeZhuangYuan2Down, ZBBMuSeZhuangYuan2Up, ZBBMuSeZhuangYuan3Down, ZBBMuSeZhuangYuan3Up, ZBBKuangShe1Down,
        ZBBKuangShe1Up, ZBBKuangShe2Down, ZBBKuangShe2Up, ZBBKuangShe3Down, ZBBKuangShe3Up, ZBBHuoDong1Down,
        ZBBHuoDong1Up, ZBBHuoDong2Down, ZBBHuoDong2Up, ZBBHuoDong3Down, ZBBHuoDong3Up>(code, layer);
}

/// Places the picture on the field and scales it so that it fills the field's height.
engine::Node* fitted(engine::Node* node)
{
    if (!node)
        return nullptr;
    ui::place(*node, battle::kField);
    // One scale serves both axes, so the width follows: a picture 320 high on a field 640 high is
    // doubled. A zero height is left unscaled to avoid dividing by it.
    if (node->contentSize().height > 0)
        node->setScale(ui::size(battle::kField).height / node->contentSize().height);
    return node;
}

}

engine::Node* ZBattleBgManager::getBattleBgDown(EBBMType code) const
{
    return fitted(picture(code, ZBBLayer::Down));
}

engine::Node* ZBattleBgManager::getBattleBgUp(EBBMType code) const
{
    return fitted(picture(code, ZBBLayer::Up));
}

bool ZBBPictureNode::addPicture(const char* spec)
{
    auto* sprite = ZSpriteManager::instance()->parseSpriteFormPlistFile(spec);
    if (!sprite)
        return false;
    addChild(sprite);
    // The node takes over the sprite's size because fitted() measures the node, not its child.
    setContentSize(sprite->contentSize());
    return true;
}
