// The toolkit's pieces as a player meets them on the game's own screens: the shop's tab bar, which switches on
// touch-down with a click while the rows slide in; the quick purchase of gold with the day's limit used up, whose
// "not enough" dialog leads to the recharge page, from which going back finds the shop's list again; and the
// arena's rules, scrolled, and its rival's screen, from which the player changes a team and comes back to the same
// rival.
#include "tests/journeys/arena/ArenaPlayer.h"

#include "ZArena/ZArenaBattleFormation.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/dialogs/rules/ZArenaRaceExplain.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "hero/team/ZHeroTeamNode.h"
#include "hero/team/ZHeroTeamUI.h"
#include "localserver/state/NewRole.h"
#include "mainscene/ZMainScene.h"
#include "shop/view/ZShopView.h"
#include "tests/support/engine/Screen.h"

namespace toolkitjourney {
namespace {

using localserver::Role;

/// The first shown node of type T below `node`, depth first.
template <class T>
T* shownBelow(engine::Node& node)
{
    if (auto* found = dynamic_cast<T*>(&node); found && support::isShown(node))
        return found;
    for (const auto& child : node.children())
        if (auto* found = shownBelow<T>(*child))
            return found;
    return nullptr;
}

class SharedScreens : public arena_journeys::ArenaPlayer {
protected:
    SharedScreens() : ArenaPlayer("toolkit") {}

    ZShopView* shop() { return dynamic_cast<ZShopView*>(main().curShowNode()); }

    /// The centre of tab `index` of a tab bar, on screen.
    static engine::Point tabCentre(const ZTagList& tabs, int index)
    {
        return tabs.convertToWorldSpace(
            {tabs.firstTabPlace().x + tabs.step() * static_cast<float>(index), tabs.firstTabPlace().y});
    }

    /// The id of a sound effect played and stopped at once: effects are numbered in order, so two of these tell
    /// how many played between them. 0 without a sound device.
    static int lastEffectId()
    {
        const int probe = engine::audio::playEffect("music/click_button.mp3");
        engine::audio::stopEffect(probe);
        return probe;
    }

    /// Whether some row of the page stands away from its place across the list: it slides.
    static bool rowsAway(const ZScrollPage& page)
    {
        for (const ZScrollItem* row : page.rows())
            if (row->position().x != row->homePosition.x)
                return true;
        return false;
    }

    /// Whether some row of the page stands right of its place: it is coming in.
    static bool rowsComingIn(const ZScrollPage& page)
    {
        for (const ZScrollItem* row : page.rows())
            if (row->position().x > row->homePosition.x)
                return true;
        return false;
    }

    /// Presses a tab and checks, with the finger still down, that it switched with a click; then lets go.
    void pressTab(ZTagList& tabs, int index)
    {
        const int before = lastEffectId();
        auto& app = player.app();
        app.press(tabCentre(tabs, index));
        app.step();
        EXPECT_EQ(tabs.selectedIndex(), index) << "tab " << index << " did not switch on touch-down";
        // The touch-down played exactly one sound: the click.
        if (before != 0)
            EXPECT_EQ(lastEffectId() - before, 2) << "tab " << index << " switched without a click";
        app.release();
    }

    /// Waits for the rows of the shop's shown page to come in from the side and settle at their places.
    void watchRowsSlideIn(std::string_view shot)
    {
        ZScrollPage* page = nullptr;
        ASSERT_TRUE(stepUntil([&] {
            page = shownBelow<ZScrollPage>(*shop());
            return page && page->isEffectRunning() && rowsComingIn(*page);
        })) << "the rows did not slide in from the right";
        // Row after row: the first is further in than the last.
        const auto rows = page->rows();
        ASSERT_GE(rows.size(), 2U);
        EXPECT_LT(rows.front()->position().x, rows.back()->position().x);
        player.app().step(4);
        player.shoot(shot);
        ASSERT_TRUE(stepUntil([&] { return !page->isEffectRunning(); })) << "the rows never settled";
        EXPECT_FALSE(rowsAway(*page)) << "a row stopped short of its place";
    }

    ZArenaBattelFormation* rivalScreen() { return dynamic_cast<ZArenaBattelFormation*>(main().curShowNode()); }
    ZHeroTeamUI* teamScreen() { return dynamic_cast<ZHeroTeamUI*>(main().curShowNode()); }

    std::string labelText(std::string_view name)
    {
        const auto* label = dynamic_cast<const engine::Label*>(support::findByName(name));
        return label ? label->string() : std::string("(none)");
    }

    engine::Point placeCentre(int place)
    {
        const engine::Rect r = teamScreen()->placeRect(place);
        return teamScreen()->convertToWorldSpace(r.origin + engine::Point(r.size.width / 2, r.size.height / 2));
    }
};

TEST_F(SharedScreens, ShopTabsSwitchOnTouchDownWithAClickAndTheRowsSlideIn)
{
    signIn([](Role& role) {
        role.profile.guideStep = localserver::kGuideFinished;
        role.profile.level = 30;
    });
    tapButton("menuShop");
    ASSERT_TRUE(stepUntil([&] { return shop() != nullptr && shop()->tagList() != nullptr; })) << "no shop";
    player.wait(1);
    ZTagList& tabs = *shop()->tagList();
    ASSERT_EQ(tabs.tagCount(), 4U);

    pressTab(tabs, ZShopView::Charge);
    watchRowsSlideIn("shop-charge-rows-sliding");
    player.shoot("shop-charge");

    // From the charge page to the shop list: the charge rows slide out, then the list's rows come in.
    pressTab(tabs, ZShopView::ShopList);
    watchRowsSlideIn("shop-list-rows-sliding");
    player.shoot("shop-list");

    // The tab already selected takes the touch without rebuilding its page.
    const auto* page = shownBelow<ZScrollPage>(*shop());
    pressTab(tabs, ZShopView::ShopList);
    player.wait(0.3);
    EXPECT_EQ(shownBelow<ZScrollPage>(*shop()), page);
    EXPECT_FALSE(page->isEffectRunning());
}

TEST_F(SharedScreens, WithTheDaysGoldUsedUpTheNotEnoughDialogLeadsToTheRechargePageAndBackToTheShopList)
{
    signIn([](Role& role) {
        role.profile.guideStep = localserver::kGuideFinished;
        role.profile.level = 30;
        role.profile.vipLevel = 0;
        role.profile.diamonds = 1000;
        role.shops.purchases = {{2, 3}}; // three of three bought today
    });
    tapButton("menuShop");
    ASSERT_TRUE(stepUntil([&] { return shop() != nullptr && shop()->tagList() != nullptr; })) << "no shop";
    player.wait(1);
    pressTab(*shop()->tagList(), ZShopView::ShopList);
    player.wait(1.5);
    tapButton("shopBuy2");
    player.app().step(2);
    auto* offer = shownBelow<ZPublicBuyPrompt>(*engine::Director::instance().runningScene());
    ASSERT_NE(offer, nullptr) << "the buy button opened no quick purchase";
    EXPECT_EQ(offer->offer().count, 3);
    EXPECT_EQ(offer->offer().limit, 3);
    player.shoot("shop-quick-buy-used-up");
    tapButton("promptOk");
    player.app().step(2);
    ASSERT_TRUE(support::findByName("promptOk") != nullptr) << "no \"not enough\" dialog";
    player.shoot("shop-not-enough");
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([&] { return shop() != nullptr && shop()->currentTab() == ZShopView::Charge; }))
        << "OK did not open the recharge page";
    player.wait(1.5);
    player.shoot("shop-recharge-after-not-enough");
    const auto& stack = ZUtility::instance()->uiBackInfos;
    ASSERT_EQ(stack.size(), 1U);
    EXPECT_EQ(stack.back().backType, ZUtility::EZU_BackType::ShopQuickBuy);

    // Going back rebuilds the shop on its list, where the player came from. The shop screen has no back button of
    // its own, so the replay runs here as such a button runs it.
    const ZShopView* recharge = shop();
    ZUtility::instance()->jumpToBeforeUI();
    player.app().step(2);
    ASSERT_NE(shop(), nullptr);
    EXPECT_NE(shop(), recharge) << "the shop was not built again";
    EXPECT_EQ(shop()->currentTab(), ZShopView::ShopList);
    EXPECT_TRUE(ZUtility::instance()->uiBackInfos.empty());
    player.wait(1.5);
    player.shoot("shop-list-after-back");
    EXPECT_EQ(stored().profile.diamonds, 1000) << "nothing was bought";
}

TEST_F(SharedScreens, TheArenaRulesScrollAndATeamChangedOnTheWayComesBackToTheSameRival)
{
    signInForArena();
    tapAndWaitFor("arena", "arenaStart");
    player.app().step(20);

    // The rules: a list longer than its window, dragged up and springing back.
    tapAndWaitFor("arenaRules", "rulesClose");
    auto* rules = shownBelow<ZArenaRaceExplain>(*engine::Director::instance().runningScene());
    ASSERT_NE(rules, nullptr);
    ZScrollPage* page = rules->scrollPage();
    ASSERT_NE(page, nullptr);
    ASSERT_GT(page->scrollContentSize().height, page->contentSize().height) << "the rules fit without scrolling";
    const engine::Point middle = page->parent()->convertToWorldSpace(page->position());
    player.app().drag(middle - engine::Point(0, 100), middle + engine::Point(0, 100));
    player.app().step(2);
    EXPECT_GT(page->getPosPercent(), 0) << "the drag did not scroll the rules";
    player.shoot("arena-rules-scrolled");
    player.wait(1);
    tapButton("rulesClose");
    player.app().step(10);

    // The rival's screen, then the team screen from the player's own first team.
    tapAndWaitFor("arenaStart", "arenaChallenge");
    ASSERT_NE(rivalScreen(), nullptr);
    const std::string rival = labelText("arenaEnemyName");
    ASSERT_NE(rival, "(none)");
    const auto before = stored().arena.teams.at(0).heroes;
    tapAndWaitFor("arenaOwnTeam0", "teamRearrange");
    ASSERT_NE(teamScreen(), nullptr);
    player.wait(0.5);

    // Rearranging exchanges the right and left places.
    tapButton("teamRearrange");
    player.app().step(5);
    player.drag(placeCentre(0), placeCentre(2));
    player.app().step(5);
    player.shoot("arena-team-changed");
    tapButton("teamBack"); // ends rearranging
    player.app().step(5);
    tapAndWaitFor("teamBack", "arenaChallenge"); // saves and goes back
    ASSERT_NE(rivalScreen(), nullptr) << "the way back did not lead to the rival's screen";
    player.app().step(5);
    EXPECT_EQ(labelText("arenaEnemyName"), rival) << "the same rival, not a new one";
    const auto after = stored().arena.teams.at(0).heroes;
    EXPECT_EQ(after[0], before[2]);
    EXPECT_EQ(after[2], before[0]);
    EXPECT_EQ(after[1], before[1]);
    player.shoot("arena-rival-after-team");
}

}
}
