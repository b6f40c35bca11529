// The six home widgets, and where the new-player guide picks up when the layer enters.
#include "mainscene/ZMainScene.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/render/Sprite.h"
#include "mainscene/ZMainSceneHooks.h"
#include "mainscene/info/ZMainHeroInf.h"
#include "mainscene/info/ZScrollInf.h"
#include "mainscene/menu/ZButtonUI.h"
#include "mainscene/menu/ZMenuBtn.h"
#include "mainscene/team/ZMainTeamInf.h"

namespace {

/// Makes a missing widget when it is wanted and removes a present one when it is not.
template <class Widget, class Make>
bool keep(engine::Node& layer, engine::Ref<Widget>& widget, bool wanted, Make make)
{
    if (wanted && !widget) {
        widget = make();
        if (!widget)
            return false;
        widget->setPosition(0, 0);
        layer.addChild(widget, 0);
        return true;
    }
    if (!wanted && widget) {
        widget->removeFromParent(true);
        widget = nullptr;
    }
    return false;
}

}

void ZMainScene::setViewVisiableState(HomeWidgets w)
{
    setViewVisiableState(w.infoBar, w.teamStrip, w.bigButtons, w.taskStrip, w.marquee, w.bottomMenu);
}

void ZMainScene::setViewVisiableState(bool infoBar, bool teamStrip, bool bigButtons, bool taskStrip, bool marquee,
                                      bool menu)
{
    const bool all = infoBar && teamStrip && bigButtons && taskStrip && marquee && menu;
    if (blackCover_)
        blackCover_->setVisible(all);

    keep(*this, mainHeroInf_, infoBar, [] { return ZMainHeroInf::create(); });
    if (mainHeroInf_)
        mainHeroInf_->setVisible(true);
    keep(*this, mainTeamInf_, teamStrip, [] { return ZMainTeamInf::create(); });
    if (keep(*this, buttonUI_, bigButtons, [] { return ZButtonUI::create(); }))
        buttonUI_->refreshRedInfo();
    keep(*this, everyTaskUI_, taskStrip, [] { return engine::Ref<engine::Node>(mainhooks::taskStrip()); });
    keep(*this, scrollInf_, marquee, [] { return ZScrollInf::create(); });

    updateHomeIcons(buttonUI_ && bigButtons);

    if (menu) {
        if (keep(*this, menuBtn_, true, [] { return ZMenuBtn::create(); }))
            menuBtn_->refreshMenuBg(menuBgIndex);
        if (menuBtn_) {
            menuBtn_->refreshRedInfo();
            menuBtn_->refreshHeroRedInfo();
        }
    } else {
        keep(*this, menuBtn_, false, [] { return ZMenuBtn::create(); });
    }
    if (all && menuBtn_)
        menuBtn_->refreshMenuBg(0);

    ZSpriteManager::instance()->clearUnusedArmatureCache();
    ZSpriteManager::instance()->clearUnusedRes();
}

void ZMainScene::updateHomeIcons(bool shown)
{
    for (auto* icon :
         {static_cast<engine::Node*>(emailButton_.get()), firstFlushNode_.get(), onlineRewardsNode_.get()}) {
        if (icon)
            icon->setVisible(shown);
    }
    if (shown)
        refreshRedInfo();
    else if (emailRedPoint_)
        emailRedPoint_->setVisible(false);
}

namespace {

struct GuideResume {
    int lastStep;
    int showStep;
    enum class Opens { Nothing, Shop, TeamFormation, HeroDetail } opens = Opens::Nothing;
};

constexpr GuideResume kGuideResumes[] = {
    {0, 1},
    {6, 7, GuideResume::Opens::Shop},
    {10, 11},
    {13, 15},
    {16, 17, GuideResume::Opens::TeamFormation},
    {18, 19},
    {36, 37},
    {39, 40},
    {44, 45, GuideResume::Opens::HeroDetail},
    {47, 48},
    {62, 63},
    {66, 67},
    {71, 72},
};

/// The hero at the leader's place of the first formation; 0 when the place is empty or there is no formation.
int64_t firstLeaderId()
{
    const auto& player = *ZPlayerManager::instance()->player;
    if (player.formations.empty())
        return 0;
    return player.formations.front()[1];
}

}

bool ZMainScene::continueGuide()
{
    const int last = mainhooks::guideLastStep();
    const auto* resume = std::ranges::find(kGuideResumes, last, &GuideResume::lastStep);
    if (resume == std::end(kGuideResumes))
        return false;
    switch (resume->opens) {
    case GuideResume::Opens::Nothing: break;
    case GuideResume::Opens::Shop:
        if (auto* shop = mainhooks::shop()) {
            removeCurShowNode();
            setViewVisiableState(HomeWidgets::bars());
            showScreen(shop, 2);
            // The bottom menu shows where the player is, as if its shop button had opened the screen.
            if (menuBtn_)
                menuBtn_->refreshMenuBg(static_cast<int>(ZMenuBtn::EZMBButtonType::Store));
        }
        break;
    case GuideResume::Opens::TeamFormation:
        if (auto* team = mainhooks::teamFormation(0, 0, 1)) {
            removeCurShowNode();
            setViewVisiableState(HomeWidgets::info());
            showScreen(team, 0);
            ZUtility::instance()->addUiBackInfo(back::record(ZUtility::EZU_BackType::Home, 1, 1, 1, 1, 1, 1));
        }
        break;
    case GuideResume::Opens::HeroDetail: {
        // The guide puts a hero at the leader's place before this step. Without one there is no screen for the step
        // to point into: the home view stays as it is, and the guide waits at its last step.
        const int64_t leader = firstLeaderId();
        auto* detail = leader != 0 ? mainhooks::heroDetail(leader) : nullptr;
        if (!detail)
            return false;
        addChild(detail, 2);
        removeCurShowNode();
        setViewVisiableState(HomeWidgets::info());
        curShowNode_ = detail;
        break;
    }
    }
    mainhooks::guideShowStep(resume->showStep);
    return true;
}
