/*
 * A popup that tests touches against its panel and leaves in two steps: the back button starts the
 * darkening, whose callback removes the node.
 */
#include "hero/iteminfo/ZClickShowHeroInfo.h"

#include "ZData/objects/ZHero.h"
#include "engine/input/Touch.h"
#include "hero/ZHeroScreens.h"

#include <cmath>

ZClickShowHeroInfo* ZClickShowHeroInfo::create(int /*first*/, int /*second*/)
{
    return engine::make<ZClickShowHeroInfo>();
}

// Defined here because destroying the owned hero needs the full ZHero type, which the header only
// forward-declares.
ZClickShowHeroInfo::~ZClickShowHeroInfo() = default;

bool ZClickShowHeroInfo::onTouchBegan(engine::Touch& touch)
{
    if (!panel)
        return false;
    const engine::Point at = panel->convertToNodeSpace(touch.location);
    const engine::Size box = panel->contentSize();
    // The panel's local origin counts as its middle: at 200 wide, x from -99 to 99 is inside and
    // exactly 100 is not.
    return std::abs(at.x) < box.width / 2 && std::abs(at.y) < box.height / 2;
}

void ZClickShowHeroInfo::backCallBack(engine::Node* /*sender*/)
{
    heroscreens::darken({this, &ZClickShowHeroInfo::backEffectCallBack});
}

void ZClickShowHeroInfo::backEffectCallBack(engine::Node* /*sender*/)
{
    removeFromParent(true);
}
