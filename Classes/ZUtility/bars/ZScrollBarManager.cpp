/*
 * Turns a kind number into a finished bar through one table that pairs a maker function with a set
 * of pictures. `createScrollBar` makes the object, builds its pictures and then sets the first
 * value without animation. The world boss bar's own mapping from fraction to percentage is here
 * too.
 */
#include "ZUtility/bars/ZScrollBarManager.h"

#include "ZUtility/bars/ZScrollBarKinds.h"

#include <algorithm>
#include <array>

namespace {

// One row of the table. The kind's number is the row's index, so a new kind needs its enum value,
// its row at the same position and a higher `kKindCount`.
struct Kind {
    ZScrollBarBase* (*make)();
    ZScrollBarLook look;
};

template <class Bar>
ZScrollBarBase* makeBar()
{
    // The pointer to the base class gives the makers one signature, so they fit in one table.
    return engine::make<Bar>();
}

// In kind order. Frame names are the content's, spaces included.
const std::array<Kind, ZScrollBarManager::kKindCount> kKinds{{
    {makeBar<ZTiLiType>, {"pic/heroUI.plist", "hpBg.png", "hpValue.png"}},
    {makeBar<ZExpType>, {"pic/heroUI.plist", "hpBg.png", "expValue.png"}},
    {makeBar<ZHpType>, {"pic/battle.plist", "bRoleInfoBar0.png", "bRoleInfoBar2.png", "bRoleInfoBarBg.png"}},
    {makeBar<ZPowType>, {"pic/battle.plist", "bRoleInfoBar0.png", "bRoleInfoBar1.png", "bRoleInfoBarBg.png"}},
    {makeBar<ZUpdateType>, {"pic/battleImage.plist", "biProgressBg.png", "biProgressBar.png"}},
    {makeBar<ZVipType>, {"pic/scrollUI.plist", "slVipBg.png", "slVipBar.png"}},
    {makeBar<ZAngerType>, {"pic/battle.plist", "bAngerBarBg.png", "bAngerBar.png", "bAngerBarFrame.png", true}},
    {makeBar<ZEnergyType>, {"pic/heroData.plist", "dataLVBox.png", "dataLVBar.png"}},
    {makeBar<ZBattleWinType>, {"pic/battle.plist", "bRoleInfoBarBg3 .png", "bRoleInfoBar3.png"}},
    {makeBar<ZBattleLoadingType>, {"pic/battleLoadingBar.plist", "blScrollBarBg.png", "blScrollBar.png"}},
    {makeBar<ZHeroAdvType>, {"pic/heroCenter.plist", "hcScrollBg.png", "hcScrollBar.png"}},
    {makeBar<ZHeroDetailInfoHeroLevelType>,
     {"pic/heroDetailInfo.plist", "hdiPeiYangSrollBarBg.png", "hdiPeiYangSrollBarLevel.png"}},
    {makeBar<ZHeroDetailInfoHeroAdvType>,
     {"pic/heroDetailInfo.plist", "hdiPeiYangSrollBarBg.png", "hdiPeiYangSrollBarAdv.png"}},
    {makeBar<ZArenaScoreType>, {"pic/arenaUI.plist", "arnProcessFrame.png", "arnProcessBar.png"}},
    {makeBar<ZExploreType>, {"pic/exploreUI.plist", "explScrollBg.png", "explScrollBar.png"}},
    {makeBar<ZFBQuickBattelRewardType>, {"pic/fbChoose.plist", "fcProgressBg.png", "fcProgressBar.png"}},
    {makeBar<ZWorldBossHp>, {"pic/worldBoss.plist", "wbBossHpBg.png", "wbBossHp.png", "", false, 3}},
    {makeBar<ZChallengeHeroHp>, {"pic/heroTeam.plist", "htHpBg.png", "htHpBar.png"}},
}};

}

ZScrollBarBase* ZScrollBarManager::createScrollBar(EZSBRMScrollType kind, float fraction, engine::Size size)
{
    if (kind < 0 || kind >= kKindCount)
        return nullptr;
    ZScrollBarBase* bar = kKinds[kind].make();
    bar->build(kKinds[kind].look, size);
    // The value comes after `build`, because before it there is no fill to set.
    bar->percentValue(fraction, false, {});
    return bar;
}

const ZScrollBarLook& ZScrollBarManager::lookOf(EZSBRMScrollType kind)
{
    // Unlike `createScrollBar`, which gives null, `at` throws for a kind outside the table.
    return kKinds.at(kind).look;
}

void ZWorldBossHp::percentValue(float fraction, bool animate, engine::Callback<engine::Node*> done)
{
    // An empty bar shows 6.5 %, a half-full one 0.5 * 0.87 + 0.065 = 50 %, and a full one 93.5 %.
    const float shown = std::clamp(fraction, 0.0f, 1.0f) * 0.87f + 0.065f;
    showPercent(shown * 100, animate, std::move(done));
}
