/*
 * Puts plain functions in front of the screens, popups and services that the main scene uses, so
 * its callers handle only engine nodes and simple values. The screen builders hand back a node
 * that the caller still has to put on the stage, while calls such as the prompt, the wait overlay
 * and the login switch act at once. The functions keep no state of their own: the guide step, the
 * account and the channel are read from their managers at each call. Concrete screen types are
 * recovered by dynamic_cast where a caller holds just a node.
 */
#include "mainscene/ZMainSceneHooks.h"

#include "ZArena/ZArenaContainer.h"
#include "ZArena/ZArenaRace.h"
#include "ZData/net/ZLinkScreens.h"
#include "ZData/net/ZNetManager.h"
#include "ZFB/ZFBChooseUI.h"
#include "ZFB/ZFBPointUI.h"
#include "ZUtility/dialogs/exit/ZExitGamePrompt.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "activity/ZActivityContainer.h"
#include "explore/ZExploreContainer.h"
#include "friend/ZFriendView.h"
#include "hero/ZHeroScreens.h"
#include "hero/bag/ZItemShowUI.h"
#include "hero/center/ZHeroCenterContainer.h"
#include "hero/detail/ZHDITagList.h"
#include "hero/detail/ZHeroDetailInfo.h"
#include "hero/team/ZHeroTeamUI.h"
#include "login/account/ZAccountManager.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/guide/ZNewGuideManager.h"
#include "mainscene/levelup/ZPlayerUpGrade.h"
#include "mainscene/mail/ZEmailViewContainer.h"
#include "mainscene/online/ZFirstFlushNode.h"
#include "mainscene/online/ZOnlineRewardsNode.h"
#include "mainscene/settings/ZSystemSetUI.h"
#include "mainscene/task/ZEveryTaskUI.h"
#include "mainscene/tips/ZNGTaskTip.h"
#include "shop/rewards/ZRewardUI.h"
#include "shop/signin/ZSignInReward.h"
#include "shop/view/ZShopView.h"
#include "shop/vip/ZVipDescribe.h"
#include "shop/welfare/ZWefareContainer.h"

namespace mainhooks {

engine::Node* heroCenter(int tab)
{
    return ZHeroCenterContainer::create(tab);
}
engine::Node* bag(int tab)
{
    return heroscreens::bag(tab);
}
// continueGuide tests the result before it removes the current screen, so a null here leaves the
// home view untouched.
engine::Node* shop()
{
    return ZShopView::create();
}
engine::Node* friends(int tab)
{
    return ZFriendView::create(tab);
}
engine::Node* settingsMenu()
{
    return ZSystemSetUI::create();
}
engine::Node* mailScreen(int tab)
{
    return ZEmailViewContainer::create(tab);
}
// The map takes two steps, create and then createInitAll. Both run here, so a caller never holds
// one that has skipped the second.
engine::Node* chapterMap(int tab, float scroll)
{
    auto* map = ZFBPointUI::create(tab, scroll);
    map->createInitAll();
    return map;
}
engine::Node* arena(int tab)
{
    return ZArenaContainer::create(tab);
}
engine::Node* exploration(int tab)
{
    return ZExploreContainer::create(tab);
}
engine::Node* activities()
{
    return ZActivityContainer::create();
}
// Built in the same two steps as chapterMap.
engine::Node* rewards(int tab, float scroll)
{
    auto* screen = ZRewardUI::create(tab, scroll);
    screen->createInitAll();
    return screen;
}
engine::Node* teamFormation(int team, int mode, int editState)
{
    return ZHeroTeamUI::create(team, mode, editState);
}
engine::Node* heroDetail(int64_t heroId)
{
    return heroscreens::heroDetail(heroId);
}
// The start tab is set before the shop is handed over. A number outside the range from
// FindTreasure to Charge is ignored, and the shop keeps its own start tab; the check also keeps
// the cast to the enum within its named range.
engine::Node* shopOnTab(int tab)
{
    auto* shop = ZShopView::create();
    if (tab >= ZShopView::FindTreasure && tab <= ZShopView::Charge)
        shop->setStartTab(static_cast<ZShopView::EZSVTagType>(tab));
    return shop;
}
// Built in the same two steps as chapterMap; the third argument of create is fixed at 0.
engine::Node* stageList(const std::string& stages, const std::string& name)
{
    auto* list = ZFBChooseUI::create(stages, name, 0);
    list->createInitAll();
    return list;
}
// The tab is chosen by calling the tag list's click handler, as a click on the tag would. The cast
// gives null when no detail screen was built, and that null is passed on to the caller.
engine::Node* heroDetailOnTab(int64_t heroId, int tab)
{
    auto* detail = dynamic_cast<ZHeroDetailInfo*>(heroscreens::heroDetail(heroId));
    if (detail)
        detail->tagList()->onClickTag(tab);
    return detail;
}
engine::Node* welfare(int tab)
{
    return ZWefareContainer::create(tab);
}

// A dynamic_cast of null gives null, so a missing screen fails each test and reaches the last
// line, which tells None from Other. A screen class that needs its own kind must get its test
// before that line.
ScreenKind kindOf(const engine::Node* screen)
{
    if (dynamic_cast<const ZShopView*>(screen))
        return ScreenKind::Shop;
    if (dynamic_cast<const ZFriendView*>(screen))
        return ScreenKind::Friends;
    if (dynamic_cast<const ZHeroCenterContainer*>(screen))
        return ScreenKind::HeroCenter;
    if (dynamic_cast<const ZItemShowUI*>(screen))
        return ScreenKind::Bag;
    if (dynamic_cast<const ZEmailViewContainer*>(screen))
        return ScreenKind::Mail;
    if (dynamic_cast<const ZSystemSetUI*>(screen))
        return ScreenKind::Settings;
    return screen ? ScreenKind::Other : ScreenKind::None;
}

// Just the shop and the friends screen have an effect here. For any other screen, and for null,
// done runs before this function returns, so callers must be ready for an immediate callback.
void playExitEffect(engine::Node* screen, engine::Callback<> done)
{
    if (auto* shop = dynamic_cast<ZShopView*>(screen)) {
        // The shop's callback takes a node and done takes nothing, so the lambda drops the
        // argument. It holds its own copy of done, because the effect may end after this function
        // has returned.
        shop->playShopViewExitEffect({shop, [done](engine::Node*) { done(); }});
        return;
    }
    if (auto* friends = dynamic_cast<ZFriendView*>(screen)) {
        friends->playFriendViewExitEffect(std::move(done));
        return;
    }
    done();
}

// Null or another kind of screen is ignored, so a caller may pass whatever is current.
void refreshShopVip(engine::Node* shop)
{
    if (auto* view = dynamic_cast<ZShopView*>(shop))
        view->refreshVipShowInfo();
}

engine::Node* giftIcon(engine::Callback<engine::Node*> onClick)
{
    return ZFirstFlushNode::create(onClick.target() ? ZMainScene::getMainScene() : nullptr, std::move(onClick));
}
engine::Node* onlineRewardIcon()
{
    return ZOnlineRewardsNode::create();
}
// Handed over as a plain node; setViewVisiableState wraps it in a Ref and keeps it as the task
// strip.
engine::Node* taskStrip()
{
    return ZEveryTaskUI::create();
}
engine::Node* signInPopup()
{
    return ZSignInReward::create();
}
void showVip(int enterType)
{
    ZVipDescribe::show(enterType);
}
void showLevelUp(int oldLevel, int newLevel)
{
    ZPlayerUpGrade::show(oldLevel, newLevel);
}

// continueGuide looks this number up in its table of resume points: 6 opens the shop and shows
// step 7, while a number without a row resumes nothing.
int guideLastStep()
{
    return ZNewGuideManager::instance()->lastStep;
}
int guideOpenStep()
{
    return ZNewGuideManager::instance()->openStep;
}
void guideShowStep(int step)
{
    ZNewGuideManager::instance()->showStep(step, false);
}
void guideCloseCurStep()
{
    ZNewGuideManager::instance()->closeCurStep();
}
void closeTaskTip()
{
    ZNGTaskTip::closeTaskTip();
}

// The colour is passed on as a number, 1 for red and 0 for white.
engine::Node* toast(std::string_view text, bool red)
{
    return ZPromtInfo::create(text, red ? 1 : 0, "", "", 0);
}
engine::Node* markupToast(std::string_view text)
{
    return ZPromtInfo::create(0, text);
}

// The dialog is opened first and the text added to it afterwards. It has a single button, so onOk
// is the one action the player can choose.
void openPrompt(std::string_view text, engine::Color colour, engine::Callback<engine::Node*> onOk)
{
    ZPromptUI::openPromptUI(ZPromptUI::OkOnly, std::move(onOk))->addString(text, colour);
}

void darken(engine::Callback<engine::Node*> done)
{
    ZScreenDarkened::show(std::move(done));
}

void openWait()
{
    ZLinkScreens::openWait();
}

void closeWait()
{
    ZLinkScreens::closeWait();
}

void showQuitDialog()
{
    ZExitGamePrompt::create(nullptr);
}

// Without an account there is no token to clear, and the call does nothing.
void clearLoginToken()
{
    if (auto* account = ZNetManager::instance()->account())
        account->clearFirstLoginToken();
}

void toLoginScene()
{
    ZLinkScreens::switchToLoginScene();
}

void refreshServerList()
{
    ZAccountManager::instance()->refreshServerList(0, 0, {});
}

// A caller gets a string even before there is an account, so it needs no null test; the fallback
// is six zeros.
std::string channelId()
{
    const auto* account = ZNetManager::instance()->account();
    return account ? account->channelId() : "000000";
}

std::string subChannel()
{
    const auto* account = ZNetManager::instance()->account();
    return account ? account->subChannel() : "";
}

void exitThroughFramework()
{
    ZAnySdkManager::instance()->exitPlatform();
}

void exitThroughUc()
{
    ZAnySdkManager::instance()->exitGameUCSDK();
}

void reportUserInfo()
{
    ZAnySdkManager::instance()->countUserInfo();
}

// The sheet is written in front of the picture name, so a.png becomes pic/arenaUI.plist,a.png. An
// empty name is returned as it is, because a prefix would make it look like a real picture.
std::string arenaGradePicture(double score)
{
    // The home view has not loaded the arena's sheet.
    const std::string lit = ZArenaRaceContainer::queryGridLitImgFromTable(static_cast<float>(score));
    return lit.empty() ? lit : "pic/arenaUI.plist," + lit;
}

}
