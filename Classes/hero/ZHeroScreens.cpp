/*
 * Opens the hero area's screens and popups on behalf of the other screens. Full screens go through
 * the main layer, which holds one current node: the old one is removed, the home widgets are
 * switched and the new one is shown. Popups and reveals are added to the running scene instead and
 * leave the current screen in place. No state is kept here; the main scene, the player and the
 * director are looked up on each call. Where the main scene is missing, the calls that need it do
 * nothing.
 */
#include "hero/ZHeroScreens.h"

#include "ZBattle/ZBattleExits.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/back/ZScreenHooks.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hero/bag/ZItemShowUI.h"
#include "hero/center/ZHeroCenterContainer.h"
#include "hero/detail/ZEquipEvolution.h"
#include "hero/detail/ZHDIEquipSkill.h"
#include "hero/detail/ZHeroDetailInfo.h"
#include "hero/detail/ZSkillEvolution.h"
#include "hero/growth/ZHeroGrowthFrame.h"
#include "hero/iteminfo/ZItemInfo.h"
#include "hero/soulstone/ZSoulStoneShop.h"
#include "mainscene/ZMainScene.h"
#include "shop/treasure/ZSVFTCHeroShowArmature.h"

namespace {

// Used on two levels: the detail screen's order on the main layer, and an upgrade popup's order
// inside that detail screen.
constexpr int kDetailZ = 2;
// Lower than the 100 that showRecruitReveal uses on the same scene, so a reveal covers an open
// popup.
constexpr int kPopupZ = 98;

}

namespace heroscreens {

void darken(engine::Callback<engine::Node*> done)
{
    ZScreenDarkened::show(std::move(done));
}

void showHome()
{
    if (auto* main = ZMainScene::getMainScene()) {
        main->removeCurShowNode();
        main->setViewVisiableState(HomeWidgets::all());
    }
}

void replaceScreen(engine::Node* screen, bool infoBarOnly, int z)
{
    auto* main = ZMainScene::getMainScene();
    if (!main || !screen)
        return;
    // Holds the new screen through the removal of the old one, in case that drops the last other
    // reference before showScreen takes it.
    engine::Ref<engine::Node> hold(screen);
    main->setViewVisiableState(infoBarOnly ? HomeWidgets::info() : HomeWidgets::bars());
    main->removeCurShowNode();
    main->showScreen(screen, z);
}

// Ownership is checked before the screen is created, so callers can take null as "not this
// player's hero". The node returned is not attached to anything yet.
engine::Node* heroDetail(int64_t heroId)
{
    const auto& player = ZPlayerManager::instance()->player;
    if (!player || !player->getHeroByHeroId(heroId))
        return nullptr;
    auto* detail = ZHeroDetailInfo::create(heroId);
    detail->createInitAll();
    return detail;
}

void openHeroDetail(int64_t heroId)
{
    auto* main = ZMainScene::getMainScene();
    // The detail is built while the old screen still stands. If the hero is unknown, the function
    // returns before anything is removed and the player stays where they were.
    engine::Ref<engine::Node> detail(heroDetail(heroId));
    if (!main || !detail)
        return;
    main->setViewVisiableState(HomeWidgets::info());
    main->removeCurShowNode();
    main->showScreen(detail, kDetailZ);
}

void openHeroCentre()
{
    auto* main = ZMainScene::getMainScene();
    if (!main)
        return;
    main->removeCurShowNode();
    main->setViewVisiableState(HomeWidgets::bars());
    main->showScreen(ZHeroCenterContainer::create(0), 0);
}

void forgetOtherHeroScreen(engine::Node* screen)
{
    auto* main = ZMainScene::getMainScene();
    // The pointer is cleared only if it still names the closing screen; a newer screen that has
    // taken the slot keeps it.
    if (main && main->otherShowNode.get() == screen)
        main->otherShowNode.reset();
}

void openItemInfo(int recruitKey)
{
    auto* panel = ZItemInfo::create(recruitKey);
    panel->createInitAll();
    auto& director = engine::Director::instance();
    panel->setPosition(director.winSize().center());
    if (auto* scene = director.runningScene())
        scene->addChild(panel, 0);
}

// The hero draws' reveal overlay, owned by no draw: closing it resumes nothing.
void showRecruitReveal(int heroCode, int grade, int star)
{
    auto* reveal = ZSVFTCHeroShowArmature::create(heroCode, grade, star, "", ZSVFTCHeroShowArmature::DrawContainer);
    auto& director = engine::Director::instance();
    auto* scene = director.runningScene();
    if (!reveal || !scene)
        return;
    reveal->setPosition(director.winSizeInPixels().center());
    scene->addChild(reveal, 100);
}

void openGrowthScreen(Growth screen, int64_t heroId)
{
    const auto tab = screen == Growth::Level       ? ZHeroGrowthFrame::LevelTab
                     : screen == Growth::Evolution ? ZHeroGrowthFrame::EvolutionTab
                                                   : ZHeroGrowthFrame::AdvancementTab;
    ZHeroGrowthFrame::openGrowth(tab, heroId);
}

// The upgrade popups open over the hero detail screen; the page that opened one refreshes when it changes.
void openUpgradePanel(UpgradePanel panel, int slot, int64_t heroId)
{
    // An upgrade popup needs the detail screen to be the current node, because its callback
    // refreshes that screen's equipment or skill page. With another screen on show the cast gives
    // null and nothing opens.
    auto* main = ZMainScene::getMainScene();
    auto* detail = main ? dynamic_cast<ZHeroDetailInfo*>(main->curShowNode()) : nullptr;
    const auto& player = ZPlayerManager::instance()->player;
    const ZHero* hero = player ? player->getHeroByHeroId(heroId) : nullptr;
    if (!detail || !hero)
        return;
    engine::Node* popup =
        panel == UpgradePanel::Equipment
            ? static_cast<engine::Node*>(
                  ZEquipEvolution::create(slot, *hero, {detail->equipPage(), &ZHDIEquip::refreshHeroEquipCallFunc}))
            : ZSkillEvolution::create(slot, *hero, {detail->skillPage(), &ZHDISkill::refreshHeroSkillCallFunc});
    if (popup) {
        popup->setPosition(0, 0);
        // As a child of the detail screen, the popup is taken away together with the pages its
        // callback points to.
        detail->addChild(popup, kDetailZ);
    }
}

// Each real line feed becomes two characters, a backslash and an n, so a three-character "a, line
// feed, b" comes out as four. Text that already has the two-character form passes unchanged, and
// running it twice does no harm.
std::string withRichBreaks(std::string_view text)
{
    std::string out;
    for (const char c : text)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

void toast(const std::string& text, bool red)
{
    if (auto* main = ZMainScene::getMainScene())
        main->addPromtInfo(ZPromtInfo::create(text, red ? 1 : 0, "", "", 0));
}

void showPopup(engine::Node* popup)
{
    auto& director = engine::Director::instance();
    popup->setPosition(director.winSize().center());
    if (auto* scene = director.runningScene())
        scene->addChild(popup, kPopupZ);
}

engine::Node* bag(int tab)
{
    auto* shown = ZItemShowUI::create(tab);
    shown->createInitAll();
    return shown;
}

void rebuildBagIfShown()
{
    // The cast makes this a no-op unless the bag is the current screen, so a late callback cannot
    // replace some other screen with a bag.
    auto* main = ZMainScene::getMainScene();
    if (!main || !dynamic_cast<ZItemShowUI*>(main->curShowNode()))
        return;
    // The tab comes from the main scene, where clickTagButton stores each choice, so the new bag
    // opens where the old one was.
    auto* fresh = ZItemShowUI::create(main->itemTagIndex);
    // Must be set before the bag enters the scene: its first list reads the flag and then turns it
    // on again, so later tab changes slide as usual.
    fresh->enterEffect = false;
    fresh->createInitAll();
    engine::Ref<engine::Node> hold(fresh);
    // The call may have come from the bag being removed here, so from this point on only the main
    // scene and the new bag are used.
    main->removeCurShowNode();
    main->setViewVisiableState(HomeWidgets::bars());
    main->showScreen(fresh, 0);
}

void refreshInfoBar()
{
    if (auto* main = ZMainScene::getMainScene())
        main->refreshMainHeroInfo();
}

void installBattleExits()
{
    // The present hooks are copied, one is changed and the set is stored back, which leaves the
    // other exits as they were. The hero centre itself is created only when the hook is called.
    auto hooks = ZBattleExits::hooks();
    hooks.heroCenter = [] { return static_cast<engine::Node*>(ZHeroCenterContainer::create(0)); };
    ZBattleExits::setHooks(std::move(hooks));
}

engine::Node* createSoulStoneShop()
{
    return ZSoulStoneShop::create();
}

void rebuildSoulStoneShop(engine::Node& page)
{
    // A page of another type is ignored, so the caller need not know which page it holds.
    if (auto* shop = dynamic_cast<ZSoulStoneShop*>(&page))
        shop->initViewUI();
}

}
