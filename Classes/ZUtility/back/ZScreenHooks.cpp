/*
 * Binds the game's screens and main layer to a table of callbacks, so that back navigation can
 * drive them without knowing their classes. gameHooks() fills a new table and returns it; it takes
 * effect once it is passed to setHooks(), and hooks() then hands it to the callers. Creating
 * callbacks return a general Screen, and the callbacks that later work on it cast the node back to
 * its own class. The main layer is looked up again on each call rather than stored, so the table
 * holds no pointer to a scene that may be replaced.
 */
#include "ZUtility/back/ZScreenHooks.h"

#include "ZArena/ZArenaBattleFormation.h"
#include "ZArena/ZArenaContainer.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZFB/ZFBChooseUI.h"
#include "ZFB/ZFBInviteFriend.h"
#include "ZFB/ZFBPointUI.h"
#include "ZFB/ZStartBattleUI.h"
#include "ZFB/ZSubFBChooseUI.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "activity/ZActivityContainer.h"
#include "activity/ZEndlessChallenge.h"
#include "activity/ZShiKongLieHen.h"
#include "engine/scene/Scene.h"
#include "explore/ZExploreContainer.h"
#include "friend/ZFriendView.h"
#include "hero/ZHeroScreens.h"
#include "hero/bag/ZPropsPrompt.h"
#include "hero/center/ZHeroCenterContainer.h"
#include "hero/detail/ZEquipEvolution.h"
#include "hero/detail/ZHDIEquipSkill.h"
#include "hero/detail/ZHDITagList.h"
#include "hero/detail/ZHeroDetailInfo.h"
#include "hero/detail/ZSkillEvolution.h"
#include "hero/growth/ZHeroAdvancedUI.h"
#include "hero/growth/ZHeroEvolutionUI.h"
#include "hero/growth/ZHeroLevelUI.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/menu/ZMenuBtn.h"
#include "mainscene/tips/ZNGTaskTip.h"
#include "shop/rewards/ZRewardUI.h"
#include "shop/treasure/ZSVFindTreasure.h"
#include "shop/view/ZShopView.h"
#include "shop/vip/ZVipDescribe.h"

namespace {

// A static inside the function is made on first use, so the table exists however early it is asked
// for; it starts out with default hooks.
ZScreenHooks::Hooks& installed()
{
    static ZScreenHooks::Hooks hooks;
    return hooks;
}

/// The chapter map, the stage list, the battle-friend choice and the battle start screen.
void addDungeonScreens(ZScreenHooks::BackScreens& screens)
{
    screens.chapterMap = [](int tab, float scroll) -> ZScreenHooks::Screen { return ZFBPointUI::create(tab, scroll); };
    screens.chapterMapStage = [](engine::Node& screen, int step) {
        // An unchecked cast: the node must be one that the chapterMap callback made. The back
        // table keeps to this by naming both callbacks in the same row.
        auto& map = static_cast<ZFBPointUI&>(screen);
        // The step number is the index: 0 runs the initialiser that builds all, and 1 to 5 run one
        // part each, so the order of this array must not change.
        void (ZFBPointUI::*steps[])() = {&ZFBPointUI::createInitAll, &ZFBPointUI::createInit1,
                                         &ZFBPointUI::createInit2,   &ZFBPointUI::createInit3,
                                         &ZFBPointUI::createInit4,   &ZFBPointUI::createInit5};
        // Guards the array access; a step outside the range does nothing.
        if (step >= 0 && step <= 5)
            (map.*steps[step])();
    };
    screens.stageList = [](const std::string& stages, const std::string& chapter, int kind) -> ZScreenHooks::Screen {
        return ZFBChooseUI::create(stages, chapter, kind);
    };
    screens.stageListStage = [](engine::Node& screen, int step) {
        auto& list = static_cast<ZFBChooseUI&>(screen);
        void (ZFBChooseUI::*steps[])() = {&ZFBChooseUI::createInitAll, &ZFBChooseUI::createInit1,
                                          &ZFBChooseUI::createInit2,   &ZFBChooseUI::createInit3,
                                          &ZFBChooseUI::createInit4,   &ZFBChooseUI::createInit5};
        if (step >= 0 && step <= 5)
            (list.*steps[step])();
    };
    screens.inviteFriend = [](int stage, int battleType) -> ZScreenHooks::Screen {
        return ZFBInviteFriend::create(stage, battleType);
    };
    screens.inviteFriendStage = [](engine::Node& screen, int step) {
        auto& invite = static_cast<ZFBInviteFriend&>(screen);
        void (ZFBInviteFriend::*steps[])() = {&ZFBInviteFriend::createInitAll, &ZFBInviteFriend::createInit1,
                                              &ZFBInviteFriend::createInit2, &ZFBInviteFriend::createInit3};
        // This screen has three partial initialisers, so the limit is 3 and must change together
        // with the array above.
        if (step >= 0 && step <= 3)
            (invite.*steps[step])();
    };
    screens.subDungeons = [](const std::string& stages, const std::string& text, const std::string& picture,
                             int battleType) -> ZScreenHooks::Screen {
        auto* list = ZSubFBChooseUI::create(stages, text, picture);
        // The battle type is no argument of create(), so it is set on the new list here, before
        // the stage callback runs createInitAll().
        list->battleType = battleType;
        return list;
    };
    screens.subDungeonsStage = [](engine::Node& screen, int step) {
        // This screen has no partial steps; numbers other than 0 are ignored.
        if (step == 0)
            static_cast<ZSubFBChooseUI&>(screen).createInitAll();
    };
    screens.exploration = [](int tab) -> ZScreenHooks::Screen { return ZExploreContainer::create(tab); };
    screens.friends = [](int tab) -> ZScreenHooks::Screen { return ZFriendView::create(tab); };
    screens.selectFriend = [](engine::Node& friends, int64_t id) {
        // A checked cast, so a node of another class is left alone.
        if (auto* view = dynamic_cast<ZFriendView*>(&friends))
            view->onClickFriendList(id);
    };
    screens.battlePreparation = [](int stage, int battleType) -> ZScreenHooks::Screen {
        return ZStartBattleUI::create(stage, battleType);
    };
}

}

// Each call builds a separate table and installs nothing. The callbacks capture nothing, so they
// remain usable after the local variables here are gone.
ZScreenHooks::Hooks ZScreenHooks::gameHooks()
{
    // The main layer, the waiting overlay and the screens put their entries here as they join the game; until a screen
    // has, back navigation treats its records as unknown and shows the home view.
    Hooks hooks;
    auto& main = hooks.mainLayer;
    main.layer = []() -> engine::Node* {
        // The only callback that makes the main scene. scene() is called for its effect and the
        // layer is then read again. The other main layer callbacks do nothing without a layer, so
        // the replay calls this one first.
        if (!ZMainScene::getMainScene())
            ZMainScene::scene();
        return ZMainScene::getMainScene();
    };
    main.removeCurShowNode = [] {
        if (auto* layer = ZMainScene::getMainScene())
            layer->removeCurShowNode();
    };
    main.setViewVisiableState = [](HomeWidgets widgets) {
        if (auto* layer = ZMainScene::getMainScene())
            layer->setViewVisiableState(widgets);
    };
    main.showScreen = [](engine::Node* screen, int z) {
        // The z order comes from the row of the back table, for example 2 for the shop.
        if (auto* layer = ZMainScene::getMainScene())
            layer->showScreen(screen, z);
    };
    main.resetDungeonKind = [] {
        if (auto* layer = ZMainScene::getMainScene())
            layer->fbTypeIndex = 0;
    };
    main.addPromtInfo = [](ZPromtInfo* toast) {
        auto* layer = ZMainScene::getMainScene();
        if (layer)
            layer->addPromtInfo(toast);
        // Tells the caller whether a main layer was there to take the toast.
        return layer != nullptr;
    };
    main.playBuyTiliMoneyEnergyBaojiAnr = [](int multiplier) {
        auto* layer = ZMainScene::getMainScene();
        if (layer)
            layer->playBuyTiliMoneyEnergyBaojiAnr(multiplier);
        // As with the toast, false means that there was no main layer and nothing was played.
        return layer != nullptr;
    };
    main.refreshMenuRedPoints = [] {
        auto* layer = ZMainScene::getMainScene();
        // Null when there is no main layer or when the layer has no menu; either way there is
        // nothing to refresh.
        if (auto* menu = layer ? layer->menuBtn() : nullptr) {
            menu->refreshHeroRedInfo();
            menu->refreshRedInfo();
        }
    };
    addDungeonScreens(hooks.screens);
    hooks.closeWait = [] { ZWaitUI::closeWait(); };
    auto& screens = hooks.screens;
    // The explicit Screen makes that the lambda's return type; otherwise it would be deduced as a
    // pointer to the concrete class. Callbacks with a written return type get the same result.
    screens.arena = [](int tab) { return Screen(ZArenaContainer::create(tab)); };
    screens.arenaFormation = [](int64_t enemyId) { return Screen(ZArenaBattelFormation::create(enemyId)); };
    screens.activities = [] { return Screen(ZActivityContainer::create()); };
    screens.endlessChallenge = [] { return Screen(ZEndlessChallenge::create()); };
    screens.spaceRift = [] { return Screen(ZShiKongLieHen::createShiKongLieHen()); };
    screens.shop = []() -> Screen { return ZShopView::create(); };
    screens.shopTab = [](engine::Node& shop, int tab) {
        // The tab number is cast without a check, so callers must pass a valid tag; the back table
        // sends 1 for quick buying and 2 for the mystery shop.
        if (auto* view = dynamic_cast<ZShopView*>(&shop))
            view->showTagIndex(static_cast<ZShopView::EZSVTagType>(tab));
    };
    screens.closeGuideTaskTip = [] { ZNGTaskTip::closeTaskTip(); };
    screens.showVip = [](int enterType) { ZVipDescribe::show(enterType); };
    screens.rewards = [](int tab, float scroll) -> Screen { return ZRewardUI::create(tab, scroll); };
    screens.rewardsStage = [](engine::Node& screen, int step) {
        auto* rewards = dynamic_cast<ZRewardUI*>(&screen);
        // A node of another class is ignored, and so are steps other than 0, 1 and 2.
        if (!rewards)
            return;
        if (step == 0)
            rewards->createInitAll();
        else if (step == 1)
            rewards->createInit1();
        else if (step == 2)
            rewards->createInit2();
    };
    screens.shopTreasureButton = [](engine::Node& shop, int button) {
        auto* view = dynamic_cast<ZShopView*>(&shop);
        // Null both for a node that is not a shop and for a shop without its treasure page, so the
        // button press is dropped in either case.
        auto* page = view ? view->findTreasurePage() : nullptr;
        if (!page)
            return;
        // The page's own button handlers are called directly, with null in place of a sender. Only
        // 0 means left; any other number presses the right button.
        if (button == 0)
            page->leftButtonCallBack(nullptr);
        else
            page->rightButtonCallBack(nullptr);
    };
    screens.heroCenter = [](int tab) { return Screen(ZHeroCenterContainer::create(tab)); };
    screens.bag = [](int tab) { return Screen(heroscreens::bag(tab)); };
    screens.itemPrompt = [](int item, int kind) {
        return Screen(ZPropsPrompt::create(item, static_cast<ZPropsPrompt::ENCenterType>(kind), nullptr, {}));
    };
    // A record of a hero the player no longer has builds nothing, and the table shows the home view.
    screens.heroDetail = [](int64_t heroId) {
        const auto& player = ZPlayerManager::instance()->player;
        // The player is tested before the hero lookup, so with nobody signed in this also returns
        // an empty screen.
        return Screen(player && player->getHeroByHeroId(heroId) ? ZHeroDetailInfo::create(heroId) : nullptr);
    };
    screens.heroDetailStage = [](engine::Node& screen, int step) {
        auto* detail = dynamic_cast<ZHeroDetailInfo*>(&screen);
        if (!detail)
            return;
        switch (step) {
        case 0: detail->createInitAll(); break;
        case 1: detail->createInit1(); break;
        case 2: detail->createInit2(); break;
        // Any step but 0, 1 and 2 lands here, unlike the dungeon screens, which ignore numbers
        // they do not know.
        default: detail->createInit3(); break;
        }
    };
    screens.heroDetailTag = [](engine::Node& screen, int tag) {
        if (auto* detail = dynamic_cast<ZHeroDetailInfo*>(&screen))
            detail->tagList()->onClickTag(tag);
    };
    screens.equipPanel = [](int slot, ZHero& hero) { return Screen(ZEquipEvolution::create(slot, hero, {})); };
    screens.skillPanel = [](int place, ZHero& hero) { return Screen(ZSkillEvolution::create(place, hero, {})); };
    screens.heroDetailEquip = [](engine::Node& screen, int slot) {
        // The page is tested as well as the class, since a detail screen may not have its
        // equipment page yet; the click is then skipped.
        if (auto* detail = dynamic_cast<ZHeroDetailInfo*>(&screen); detail && detail->equipPage())
            detail->equipPage()->onClickEquip(slot);
    };
    screens.heroDetailSkill = [](engine::Node& screen, int place) {
        if (auto* detail = dynamic_cast<ZHeroDetailInfo*>(&screen); detail && detail->skillPage())
            detail->skillPage()->onClickSkill(place);
    };
    screens.heroEvolution = [] { return Screen(ZHeroEvolutionUI::show()); };
    screens.heroEvolutionStage = [](engine::Node& screen, int step) {
        // There is no step that builds all: 0 runs createInit3(), as does any number other than 1
        // and 2. Rows for this screen must therefore list its partial steps.
        if (auto* evolution = dynamic_cast<ZHeroEvolutionUI*>(&screen))
            step == 1 ? evolution->createInit1() : step == 2 ? evolution->createInit2() : evolution->createInit3();
    };
    screens.heroAdvancement = [] { return Screen(ZHeroAdvancedUI::show()); };
    screens.heroAdvancementStage = [](engine::Node& screen, int step) {
        // Uses the same step numbers as the evolution screen, again without a step that builds
        // all.
        if (auto* advancement = dynamic_cast<ZHeroAdvancedUI*>(&screen))
            step == 1   ? advancement->createInit1()
            : step == 2 ? advancement->createInit2()
                        : advancement->createInit3();
    };
    screens.heroLevel = [] { return Screen(ZHeroLevelUI::show()); };
    // One callback serves the three growth screens by trying each class in turn; other nodes are
    // ignored. The hero is a reference, so callers must deal with a failed lookup first, as the
    // back table does.
    screens.setHero = [](engine::Node& screen, ZHero& hero) {
        if (auto* level = dynamic_cast<ZHeroLevelUI*>(&screen))
            level->setHeroInfo(&hero);
        else if (auto* evolution = dynamic_cast<ZHeroEvolutionUI*>(&screen))
            evolution->setHeroInfo(&hero);
        else if (auto* advancement = dynamic_cast<ZHeroAdvancedUI*>(&screen))
            advancement->setHeroInfo(&hero);
    };
    return hooks;
}

// Replaces the whole table instead of merging, so an entry missing from the new hooks is gone even
// if it was set before.
void ZScreenHooks::setHooks(Hooks hooks)
{
    installed() = std::move(hooks);
}

const ZScreenHooks::Hooks& ZScreenHooks::hooks()
{
    // A reference to the live table, not a copy: a caller that keeps it sees the entries change at
    // the next setHooks().
    return installed();
}
