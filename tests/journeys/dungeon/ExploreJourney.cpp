// A player explores from the home view: searches the resource map, takes the diamond point and pays for new points.
#include "tests/journeys/hub/SignedIn.h"

#include "ZData/explore/ZExplore.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "explore/ZExploreContainer.h"
#include "explore/ZExploreExchange.h"
#include "explore/ZExploreProgress.h"
#include "explore/ZExploreResourceMap.h"
#include "explore/ZExploreResourceShowUI.h"
#include "explore/ZExploreRules.h"
#include "explore/ZVisitFriendMap.h"
#include "explore/ZVisitProgress.h"
#include "localserver/pushes/Push.h"
#include "mainscene/ZMainScene.h"
#include "shop/exchange/ZPresitigeShop.h"
#include "shop/mysterious/ZShopPrompt.h"
#include "tests/support/engine/Screen.h"

namespace dungeon {
namespace {

using localserver::Role;

ZPBPUpPrompt* findIn(engine::Node& node)
{
    if (auto* prompt = dynamic_cast<ZPBPUpPrompt*>(&node))
        return prompt;
    for (const auto& child : node.children())
        if (auto* found = findIn(*child))
            return found;
    return nullptr;
}

/// The not-enough dialog, wherever it stands on the running scene.
ZPBPUpPrompt* notEnoughDialog()
{
    auto* scene = engine::Director::instance().runningScene();
    return scene ? findIn(*scene) : nullptr;
}

class Explore : public hub::SignedIn {
protected:
    Explore() : hub::SignedIn("dungeon") {}

    ZExploreContainer* openExploration()
    {
        tapButton("explore");
        EXPECT_TRUE(stepUntil([&] { return dynamic_cast<ZExploreContainer*>(main().curShowNode()) != nullptr; }));
        player.app().stepSeconds(1);
        return dynamic_cast<ZExploreContainer*>(main().curShowNode());
    }

    /// A visitor with diamonds and visit items, on the exploration's visit tab; null when the screen did not open.
    ZExploreContainer* openVisits()
    {
        signIn([](Role& role) {
            role.profile.level = 15;
            role.profile.vipLevel = 1;
            role.profile.diamonds = 100;
            role.items.push_back({.id = 0, .code = 1101, .count = 2});
        });
        ZExploreContainer* screen = openExploration();
        if (screen)
            tapTab(1);
        return screen;
    }

    void tapNode(const engine::Node& node)
    {
        player.tapAt(node.parent()->convertToWorldSpace(node.position()));
        player.app().step(3);
    }

    void tapTab(int index)
    {
        auto* bar = dynamic_cast<ZTagList*>(support::findByName("exploreTabs"));
        ASSERT_NE(bar, nullptr);
        const engine::Point at = bar->firstTabPlace() + engine::Point{bar->step() * static_cast<float>(index), 0};
        player.tapAt(bar->convertToWorldSpace(at));
        player.app().stepSeconds(1);
    }

    static ZExplore& model() { return *ZPlayerManager::instance()->player->explore; }
    Role stored() { return server.role(accountId).value(); }

    /// Six open points of the resource map, as a search lays them: gold first.
    static void laidOut(Role& role)
    {
        role.exploration.resourceMapId = 1;
        role.exploration.resourceRefreshPrice = 20;
        for (int32_t k = 0; k < 6; ++k) {
            localserver::ResourcePoint point;
            point.id = k + 1;
            point.kind = k == 0 ? 1 : 3;
            point.state = 1;
            point.recommendedPower = 1000;
            point.values = {0, 0, 0, 1800, 0};
            role.exploration.resources.push_back(point);
        }
    }
};

TEST_F(Explore, SearchTheMapTakeTheDiamondPointAndPayForNewPoints)
{
    signIn([](Role& role) {
        role.profile.level = 15;
        role.profile.vipLevel = 1;
        role.profile.diamonds = 100;
    });
    tapButton("explore");
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<ZExploreContainer*>(main().curShowNode()) != nullptr; }));
    player.app().stepSeconds(1);
    auto* screen = dynamic_cast<ZExploreContainer*>(main().curShowNode());
    ZExploreResourceMap* map = screen->resourceMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->searching());
    player.shoot("explore-search");

    tapButton("magnifier");
    ASSERT_TRUE(stepUntil([&] { return map->pointCount() == 6u; }, std::chrono::seconds(20))) << "no points came";
    player.app().stepSeconds(1.5);
    player.shoot("explore-map");

    // The diamond point pays out at once and leaves the map.
    auto* explore = ZPlayerManager::instance()->player->explore.get();
    ASSERT_NE(explore, nullptr);
    size_t diamond = 0;
    for (size_t i = 0; i < map->pointCount(); ++i)
        if ((*explore->resources.find(map->pointId(i)))->kind == 6)
            diamond = i;
    const engine::Node* point = map->point(diamond);
    player.tapAt(point->parent()->convertToWorldSpace(point->position()));
    ASSERT_TRUE(stepUntil([] { return ZPlayerManager::instance()->player->diamonds == 130; }));
    player.app().step(2);
    EXPECT_FALSE(map->point(diamond)->isVisible());

    // New points for 20 diamonds, asked first.
    const int firstId = map->pointId(0);
    tapButton("exploreRefresh");
    ASSERT_TRUE(stepUntil([] { return support::findByName("promptOk") != nullptr; }));
    player.shoot("explore-refresh");
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([&] { return map->pointCount() == 6u && map->pointId(0) != firstId; }));
    EXPECT_EQ(ZPlayerManager::instance()->player->diamonds, 110);
    EXPECT_TRUE(player.sees("x20"));
}

TEST_F(Explore, SendThreeHeroesOutThenFinishTheExplorationForDiamonds)
{
    signIn([](Role& role) {
        role.profile.level = 15;
        role.profile.diamonds = 100;
        laidOut(role);
        for (const int32_t code : {102, 105})
            role.heroes.push_back({.id = 0, .code = code, .level = 10});
    });
    ZExploreContainer* screen = openExploration();
    ASSERT_NE(screen, nullptr);
    ZExploreResourceMap* map = screen->resourceMap();
    ASSERT_EQ(map->pointCount(), 6u);
    tapNode(*map->point(0));
    auto* choice = dynamic_cast<ZExploreResourceShowUI*>(support::findByName("exploreHeroChoice"));
    ASSERT_NE(choice, nullptr) << "an open point opens the hero choice";
    ASSERT_FALSE(choice->rows().empty());

    // Without a leader nothing is sent.
    tapButton("exploreStart");
    player.app().step(3);
    EXPECT_EQ(model().getNowExploreResourceNum(), 0);

    // The first hero leads from the middle place; the power and the gain follow the team.
    ASSERT_GE(choice->rows().size(), 3u);
    const size_t chosen = 3;
    for (size_t k = 0; k < chosen; ++k)
        tapNode(*choice->rows()[k]);
    EXPECT_EQ(choice->placeHero(1), choice->rows()[0]->heroId());
    EXPECT_TRUE(choice->rows()[0]->chosen());
    EXPECT_EQ(choice->filledPlaces(), static_cast<int>(chosen));
    EXPECT_EQ(choice->rewardAmount(), choice->getGoldNum());
    EXPECT_GT(choice->rewardAmount(), 0);
    player.shoot("explore-heroes");

    // Emptying the middle place and choosing again fills the middle first.
    tapButton("explorePlace1");
    EXPECT_EQ(choice->placeHero(1), 0);
    EXPECT_FALSE(choice->rows()[0]->chosen());
    tapNode(*choice->rows()[0]);
    EXPECT_EQ(choice->placeHero(1), choice->rows()[0]->heroId());

    const int64_t leader = choice->placeHero(1);
    tapButton("exploreStart");
    ASSERT_TRUE(stepUntil([] { return support::findByName("exploreHeroChoice") == nullptr; }));
    const auto& record = **model().resources.find(map->pointId(0));
    EXPECT_EQ(record.state, ZExplore::UnderWay);
    EXPECT_EQ(record.heroIds[1], leader);
    EXPECT_NE(record.heroIds[0], 0);
    EXPECT_NE(record.heroIds[2], 0);
    player.app().stepSeconds(11);
    player.shoot("explore-under-way");

    // The point under way opens its progress; 30 minutes left cost 29 or 30 diamonds.
    tapNode(*map->point(0));
    auto* progress = dynamic_cast<ZExploreProgress*>(support::findByName("exploreProgress"));
    ASSERT_NE(progress, nullptr);
    EXPECT_GE(progress->cost(), 29);
    EXPECT_EQ(progress->percentText(), "1%");
    player.shoot("explore-progress");
    const int64_t diamonds = ZPlayerManager::instance()->player->diamonds;
    const int32_t cost = progress->cost();
    tapButton("exploreFinish");
    ASSERT_TRUE(stepUntil([] { return support::findByName("exploreProgress") == nullptr; }));
    EXPECT_EQ(ZPlayerManager::instance()->player->diamonds, diamonds - cost);
    EXPECT_EQ((*model().resources.find(map->pointId(0)))->state, ZExplore::Finished);
    player.app().step(3);
    player.shoot("explore-finished");
}

TEST_F(Explore, AFinishedExplorationShowsAllOfItsProgressAndAVanishedOneClosesItsPopup)
{
    signIn([](Role& role) {
        role.profile.level = 15;
        role.profile.diamonds = 0;
        laidOut(role);
        role.exploration.resources[1].state = 2;
        role.exploration.resources[1].totalMs = 60'000;
        role.exploration.resources[1].startedMs = localserver::Clock::systemNowMs();
        role.exploration.resources[1].heroes = {0, role.heroes.at(0).id, 0};
    });
    ZExploreContainer* screen = openExploration();
    ASSERT_NE(screen, nullptr);
    ZExploreResourceMap* map = screen->resourceMap();
    tapNode(*map->point(1));
    auto* progress = dynamic_cast<ZExploreProgress*>(support::findByName("exploreProgress"));
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->cost(), 1);

    // Too few diamonds: the not-enough dialog, and nothing is sent.
    tapButton("exploreFinish");
    player.app().step(3);
    EXPECT_NE(notEnoughDialog(), nullptr);
    EXPECT_EQ((*model().resources.find(map->pointId(1)))->state, ZExplore::UnderWay);

    (*model().resources.find(map->pointId(1)))->state = ZExplore::Finished;
    progress->refreshBar(0);
    EXPECT_EQ(progress->percentText(), "100%");
    EXPECT_FLOAT_EQ(progress->fraction(), 1.f);

    // The server drops the point: the next redraw closes the popup instead of reading a freed record.
    model().resources.erase(map->pointId(1));
    progress->refreshBar(0);
    EXPECT_EQ(support::findByName("exploreProgress"), nullptr);
    // The map's redraw and its touches pass over the point until the points are laid out again.
    map->refreshResourceInfo(0);
    tapNode(*map->point(1));
    EXPECT_EQ(support::findByName("exploreProgress"), nullptr);
    EXPECT_EQ(support::findByName("exploreHeroChoice"), nullptr);
}

TEST_F(Explore, VisitAFriendAndFinishTheVisitForDiamonds)
{
    ZExploreContainer* screen = openVisits();
    ASSERT_NE(screen, nullptr);
    ZVisitFriendMap* map = screen->visitMap();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(screen->resourceMap()->isVisible());
    EXPECT_TRUE(map->searching());
    player.shoot("visit-search");
    tapButton("visitSearch");
    ASSERT_TRUE(stepUntil([&] { return map->pointCount() > 0; }, std::chrono::seconds(20))) << "no friends came";
    player.app().stepSeconds(1.5);
    player.shoot("visit-map");

    tapNode(*map->point(0));
    auto* visit = dynamic_cast<ZVisitFriend*>(support::findByName("visitFriend"));
    ASSERT_NE(visit, nullptr);
    EXPECT_TRUE(visit->canVisit());
    EXPECT_NE(visit->soulStoneCode(), 0);
    EXPECT_TRUE(player.sees("x1"));
    player.shoot("visit-friend");
    tapButton("visitStart");
    ASSERT_TRUE(stepUntil([] { return support::findByName("visitFriend") == nullptr; }));
    const int id = map->point(0)->recordId();
    EXPECT_EQ((*model().friendVisits.find(id))->state, ZExplore::UnderWay);
    EXPECT_EQ(ZPlayerManager::instance()->player->getItemNum(1101), 1);
    EXPECT_EQ(map->point(0)->builtState(), ZExplore::UnderWay);
    EXPECT_EQ(map->point(0)->percentText(), "1%");
    EXPECT_FALSE(map->noVisitUnderWay());

    // A refresh waits for the visit.
    tapButton("visitRefresh");
    player.app().step(3);
    EXPECT_EQ(support::findByName("promptOk"), nullptr);

    tapNode(*map->point(0));
    auto* progress = dynamic_cast<ZVisitProgress*>(support::findByName("visitProgress"));
    ASSERT_NE(progress, nullptr);
    EXPECT_GE(progress->cost(), 29);
    player.shoot("visit-progress");
    const int64_t diamonds = ZPlayerManager::instance()->player->diamonds;
    const int64_t badges = model().badges;
    tapButton("visitFinish");
    ASSERT_TRUE(stepUntil([] { return support::findByName("visitProgress") == nullptr; }));
    EXPECT_LT(ZPlayerManager::instance()->player->diamonds, diamonds);
    EXPECT_GT(model().badges, badges);
    ASSERT_GT(map->pointCount(), 0u);
    EXPECT_EQ(map->point(0)->builtState(), ZExplore::Finished);
    player.app().step(3);
    player.shoot("visit-finished");
}

TEST_F(Explore, AVisitPopupGoesWithItsMapAndAVanishedVisitClosesItsProgress)
{
    signIn([](Role& role) {
        role.profile.level = 15;
        role.profile.diamonds = 0;
        role.exploration.friendMapId = 2;
        localserver::FriendVisit visit;
        visit.id = 4;
        visit.state = 2;
        visit.friendName = "Mira";
        visit.heroCodes = {0, 1, 0};
        visit.heroGrades = {0, 99, 0}; // a grade past the hero's head pictures
        visit.minutes = 30;
        visit.totalMs = 30 * 60'000;
        visit.startedMs = localserver::Clock::systemNowMs();
        role.exploration.visits = {visit};
    });
    ZExploreContainer* screen = openExploration();
    ASSERT_NE(screen, nullptr);
    tapTab(1);
    ZVisitFriendMap* map = screen->visitMap();
    ASSERT_EQ(map->pointCount(), 1u);
    tapNode(*map->point(0));
    auto* progress = dynamic_cast<ZVisitProgress*>(support::findByName("visitProgress"));
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->percentText(), "1%");

    // Too few diamonds: the not-enough dialog over the popup.
    tapButton("visitFinish");
    player.app().step(3);
    EXPECT_NE(notEnoughDialog(), nullptr);

    // A total of 0 draws nothing past the end and closes at the first redraw.
    changeAndPush([](Role& role) { role.exploration.visits[0].totalMs = 0; }, localserver::push::kExploration);
    player.app().stepSeconds(1.5);
    EXPECT_EQ(support::findByName("visitProgress"), nullptr);

    // The server replaces the visit: the open popup closes rather than read a deleted record, and the map lays
    // itself out again with the new point.
    changeAndPush([](Role& role) { role.exploration.visits[0].totalMs = 30 * 60'000; },
                  localserver::push::kExploration);
    ASSERT_TRUE(stepUntil([&] { return (*model().friendVisits.find(4))->totalTime != 0; }));
    map->addFriendInfo();
    tapNode(*map->point(0));
    ASSERT_NE(support::findByName("visitProgress"), nullptr);
    changeAndPush([](Role& role) { role.exploration.visits[0].id = 5; }, localserver::push::kExploration);
    ASSERT_TRUE(stepUntil([] { return support::findByName("visitProgress") == nullptr; }));
    ASSERT_TRUE(stepUntil([&] { return map->pointCount() == 1u && map->point(0)->recordId() == 5; }));

    // Leaving the screen takes the popup and its dialog, which stand on the running scene, with it.
    tapNode(*map->point(0));
    ASSERT_NE(support::findByName("visitProgress"), nullptr);
    tapButton("visitFinish");
    player.app().step(3);
    ASSERT_NE(notEnoughDialog(), nullptr);
    screen->removeFromParent();
    player.app().step(2);
    EXPECT_EQ(support::findByName("visitProgress"), nullptr);
    EXPECT_EQ(notEnoughDialog(), nullptr);
}

TEST_F(Explore, FromAVisitShortOfDiamondsToTheRechargeAndBackToTheVisitsThenTheBadgeShop)
{
    signIn([](Role& role) {
        role.profile.level = 15;
        role.profile.diamonds = 0;
        role.exploration.friendMapId = 2;
        role.exploration.friendRefreshPrice = 20;
        localserver::FriendVisit visit;
        visit.id = 4;
        visit.state = 2;
        visit.friendName = "Mira";
        visit.heroCodes = {105, 102, 109};
        visit.heroLevels = {14, 15, 13};
        visit.minutes = 30;
        visit.totalMs = 30 * 60'000;
        visit.startedMs = localserver::Clock::systemNowMs();
        role.exploration.visits = {visit};
    });
    ZExploreContainer* screen = openExploration();
    ASSERT_NE(screen, nullptr);
    tapTab(1);
    tapNode(*screen->visitMap()->point(0));
    ASSERT_NE(support::findByName("visitProgress"), nullptr);
    tapButton("visitFinish");
    ASSERT_TRUE(stepUntil([] { return notEnoughDialog() != nullptr; }));

    // The dialog's OK opens the recharge with the way back to the visits; nothing of the visit stays on the scene.
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<ZExploreContainer*>(main().curShowNode()) == nullptr; }));
    player.app().stepSeconds(1);
    EXPECT_EQ(support::findByName("visitProgress"), nullptr);
    EXPECT_EQ(notEnoughDialog(), nullptr);
    const auto back = ZUtility::instance()->getUiBackInfo();
    EXPECT_EQ(back.backType, ZUtility::EZU_BackType::Exploration);
    EXPECT_EQ(back.params, std::vector<std::string>{"1"});

    // The way back (the shop's own back) rebuilds the exploration screen on the visits, with no popup left over.
    ZUtility::instance()->jumpToBeforeUI();
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<ZExploreContainer*>(main().curShowNode()) != nullptr; }));
    player.app().stepSeconds(1);
    screen = dynamic_cast<ZExploreContainer*>(main().curShowNode());
    ASSERT_NE(screen->visitMap(), nullptr);
    EXPECT_TRUE(screen->visitMap()->isVisible());
    EXPECT_EQ(support::findByName("visitProgress"), nullptr);
    EXPECT_EQ(notEnoughDialog(), nullptr);

    // The visit's time runs out: the server finishes it, and the map lays itself out with the point finished.
    const int64_t now = server.clock().nowMs();
    changeAndPush([now](Role& role) { role.exploration.visits[0].startedMs = now - 30 * 60'000 - 1000; },
                  localserver::push::kExploration);
    ASSERT_TRUE(stepUntil(
        [&] {
            auto* map = screen->visitMap();
            return map->pointCount() == 1u && map->point(0)->builtState() == ZExplore::Finished;
        },
        std::chrono::seconds(20)))
        << "the visit never finished: model state " << (*model().friendVisits.find(4))->state << " elapsed "
        << (*model().friendVisits.find(4))->elapsedTime << " of " << (*model().friendVisits.find(4))->totalTime
        << ", server state " << stored().exploration.visits[0].state << ", point built "
        << screen->visitMap()->point(0)->builtState();
    EXPECT_EQ(stored().exploration.visits[0].state, ZExplore::Finished);
    player.app().stepSeconds(1);
    player.shoot("visit-time-up");

    // The badge tab is the badge exchange shop.
    tapTab(2);
    ASSERT_NE(screen->exchangeShop(), nullptr);
    EXPECT_TRUE(screen->exchangeShop()->isVisible());
    EXPECT_FALSE(screen->visitMap()->isVisible());
    player.shoot("explore-badge-shop");
}

// No screen opens the second badge exchange: the exploration screen builds it only from the refresh callback that
// the page itself calls back, so the journey starts there.
TEST_F(Explore, TheSecondBadgeExchangeSellsForBadgesAndRefreshesForDiamonds)
{
    signIn([](Role& role) {
        role.profile.level = 15;
        role.profile.diamonds = 5;
        role.profile.badges = 0;
        role.shops.mysteriousRefreshPrice = 20;
        role.shops.mysterious = {{.id = 1, .itemCode = 1001, .count = 2, .value4 = 1, .value5 = 15000},
                                 {.id = 2, .itemCode = 1003, .count = 1, .value4 = 2, .value5 = 300}};
    });
    ZExploreContainer* screen = openExploration();
    ASSERT_NE(screen, nullptr);
    screen->refreshExploreExchange(nullptr);
    player.app().step(3);
    auto* page = dynamic_cast<ZExploreExchange*>(support::findByName("exploreExchange"));
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->items().empty()) << "the page shows the player's goods";
    player.shoot("explore-exchange");

    // A good opens the buy dialog in badges; without badges it says so and stays open.
    const int32_t goodsId = page->items().front()->goodsId();
    tapNode(*page->items().front());
    auto* dialog = dynamic_cast<ZShopPrompt*>(support::findByName("shopPrompt"));
    ASSERT_NE(dialog, nullptr) << "a good opens its buy dialog";
    EXPECT_EQ(dialog->good().goodsId, goodsId);
    EXPECT_EQ(dialog->good().currencyType, ZShopPrompt::Badges);
    player.app().stepSeconds(0.5);
    player.shoot("explore-exchange-buy");
    tapButton("shopPromptBuy");
    EXPECT_TRUE(stepUntil([&] { return player.sees(ui::text("huizhangbuzu")); }));
    EXPECT_NE(support::findByName("shopPrompt"), nullptr);

    // With badges the good is bought for them, and the page is drawn anew.
    changeAndPush([](Role& role) { role.profile.badges = 1000000; }, localserver::push::kExploration);
    player.app().step(3);
    const int64_t badges = stored().profile.badges;
    tapButton("shopPromptBuy");
    ASSERT_TRUE(stepUntil([] { return support::findByName("shopPrompt") == nullptr; })) << "the purchase never ended";
    const Role after = stored();
    const auto& goods = after.shops.mysterious;
    const auto bought = std::ranges::find(goods, goodsId, &localserver::Good::id);
    ASSERT_NE(bought, goods.end());
    EXPECT_EQ(bought->value6, 1) << "the good is sold out";
    EXPECT_EQ(after.profile.badges, badges - bought->value5);
    page = dynamic_cast<ZExploreExchange*>(support::findByName("exploreExchange"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->items().front()->soldOut());

    // A refresh needs diamonds: short of them, the not-enough dialog leads back to the badge tab.
    tapButton("exchangeRefresh");
    ASSERT_TRUE(stepUntil([] { return notEnoughDialog() != nullptr; }));
    EXPECT_EQ(notEnoughDialog()->backType, static_cast<int32_t>(ZUtility::EZU_BackType::Exploration));
    EXPECT_EQ(notEnoughDialog()->backParams, std::vector<std::string>{"2"});
    notEnoughDialog()->removeFromParent();
    changeAndPush([](Role& role) { role.profile.diamonds = 100; }, localserver::push::kCurrencies);
    player.app().step(3);
    tapButton("exchangeRefresh");
    ASSERT_TRUE(stepUntil([] { return support::findByName("promptOk") != nullptr; }));
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([] { return ZPlayerManager::instance()->player->diamonds == 80; }));
    ASSERT_TRUE(stepUntil([&] {
        auto* fresh = dynamic_cast<ZExploreExchange*>(support::findByName("exploreExchange"));
        return fresh && fresh != page && !fresh->items().front()->soldOut();
    })) << "the refreshed page was not drawn anew";
}

// A refused visit start or paid refresh still takes the waiting overlay away; the popup stays for another try.
TEST_F(Explore, ARefusedVisitOrRefreshTakesTheWaitingOverlayAway)
{
    ZExploreContainer* screen = openVisits();
    ASSERT_NE(screen, nullptr);
    ZVisitFriendMap* map = screen->visitMap();
    ASSERT_NE(map, nullptr);
    tapButton("visitSearch");
    ASSERT_TRUE(stepUntil([&] { return map->pointCount() > 0; }, std::chrono::seconds(20))) << "no friends came";
    player.app().stepSeconds(1.5);
    auto waiting = [] { return ZWaitUI::existing() != nullptr && ZWaitUI::existing()->openCount() > 0; };

    // The items go elsewhere meanwhile: the client still thinks the visit may start, the server refuses it.
    ASSERT_TRUE(server.changeRole(accountId, [](Role& role) { role.items.clear(); }));
    tapNode(*map->point(0));
    ASSERT_NE(support::findByName("visitFriend"), nullptr);
    tapButton("visitStart");
    ASSERT_TRUE(stepUntil([&] { return player.sees("You lack the items this visit asks for."); }));
    EXPECT_FALSE(waiting());
    EXPECT_NE(support::findByName("visitFriend"), nullptr);
    tapButton("visitClose");
    player.app().step(3);
    ASSERT_EQ(support::findByName("visitFriend"), nullptr);

    // Likewise the diamonds before a paid refresh.
    ASSERT_TRUE(server.changeRole(accountId, [](Role& role) { role.profile.diamonds = 0; }));
    player.app().stepSeconds(2);
    tapButton("visitRefresh");
    ASSERT_TRUE(stepUntil([] { return support::findByName("promptOk") != nullptr; }));
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([&] { return player.sees("Not enough diamonds."); }));
    EXPECT_FALSE(waiting());
}

// Before the server's first exploration push there is no model: both maps wait for their search.
TEST_F(Explore, WithoutTheExplorationModelBothMapsWaitForTheirSearch)
{
    signIn([](Role& role) { role.profile.level = 15; });
    ZPlayerManager::instance()->player->explore.reset();
    ZExploreContainer* screen = openExploration();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->resourceMap(), nullptr);
    EXPECT_TRUE(screen->resourceMap()->searching());
    EXPECT_EQ(screen->resourceMap()->pointCount(), 0u);
    tapTab(1);
    ASSERT_NE(screen->visitMap(), nullptr);
    EXPECT_TRUE(screen->visitMap()->searching());
    player.app().stepSeconds(11); // the maps' redraws pass
    EXPECT_EQ(screen->visitMap()->pointCount(), 0u);
}

// A point pressed while the map lays itself out with fewer points: the touch that ends opens nothing.
TEST_F(Explore, APressOnAVisitPointThatGoesWithALayoutOpensNothing)
{
    signIn([](Role& role) {
        role.profile.level = 15;
        role.exploration.friendMapId = 2;
        localserver::FriendVisit visit;
        visit.id = 4;
        visit.friendName = "Mira";
        visit.heroCodes = {105, 102, 109};
        visit.heroLevels = {14, 15, 13};
        visit.minutes = 30;
        role.exploration.visits = {visit};
    });
    ZExploreContainer* screen = openExploration();
    ASSERT_NE(screen, nullptr);
    tapTab(1);
    ZVisitFriendMap* map = screen->visitMap();
    ASSERT_EQ(map->pointCount(), 1u);
    const engine::Node* point = map->point(0);
    player.app().press(point->parent()->convertToWorldSpace(point->position()));
    player.app().step(2);
    changeAndPush([](Role& role) { role.exploration.visits.clear(); }, localserver::push::kExploration);
    ASSERT_TRUE(stepUntil([] { return model().friendVisits.size() == 0; }));
    map->addFriendInfo();
    EXPECT_EQ(map->pointCount(), 0u);
    player.app().release();
    player.app().step(3);
    EXPECT_EQ(support::findByName("visitFriend"), nullptr);
}

TEST(ExploreRules, TheNumbersThePopupsShow)
{
    // Success from the team's power against the point's.
    EXPECT_EQ(explore::successOfPower(0, 0).text, "");
    EXPECT_EQ(explore::successOfPower(0, 1000).text, "");
    EXPECT_EQ(explore::successOfPower(100, 1000).text, "jidi");
    EXPECT_EQ(explore::successOfPower(500, 1000).text, "yiban");
    EXPECT_EQ(explore::successOfPower(1000, 1000).text, "100%");
    EXPECT_EQ(explore::successOfBand(0).text, "");
    EXPECT_EQ(explore::successOfBand(7).text, "");
    EXPECT_EQ(explore::successOfBand(5).text, "jigao");
    // Rewards.
    EXPECT_EQ(explore::goldReward(1000, 20, 50000), 320);
    EXPECT_EQ(explore::energyReward(1000, 20, 50000), 240);
    EXPECT_EQ(explore::itemReward(1000, 50000), 1);
    EXPECT_EQ(explore::itemReward(2500, 1000), 3);
    EXPECT_EQ(explore::goldReward(1000, 20, 0), 0);
    EXPECT_EQ(explore::itemReward(1000, 0), 1);
    // Time: 10000 speed saves half; a very fast team never shows negative minutes.
    EXPECT_EQ(explore::savingPercent(10000), 50);
    EXPECT_EQ(explore::getMinute(explore::savedSeconds(3600, 50)), 30);
    EXPECT_EQ(explore::getMinute(explore::savedSeconds(3630, 0)), 61);
    EXPECT_EQ(explore::savedSeconds(3600, explore::savingPercent(30000)), 0);
    // Finishing costs a diamond a whole minute left, at least 1.
    EXPECT_EQ(explore::finishCost(120'000, 61'000), 1);
    EXPECT_EQ(explore::finishCost(120'000, 1'000), 1);
    EXPECT_EQ(explore::finishCost(120'000, 0), 2);
    EXPECT_EQ(explore::finishCost(30'000, 0), 1);
    // A visit's fraction: a sliver once started, never NaN without a length.
    EXPECT_FLOAT_EQ(explore::visitFraction(5, 1000), 0.011f);
    EXPECT_EQ(explore::visitFraction(5, 0), 0.f);
    EXPECT_FALSE(explore::visitRunning(5, 0));
    EXPECT_TRUE(explore::visitRunning(1000, 1000));
    EXPECT_FALSE(explore::visitRunning(1001, 1000));
    EXPECT_EQ(explore::visitPercent(1.f), 100);
    EXPECT_EQ(explore::visitPercent(0.001f), 1);
}

TEST(ExploreExchange, BadgePricesFromTenThousandOnAreShownInTenThousands)
{
    EXPECT_EQ(ui::priceText(9999), "9999");
    EXPECT_EQ(ui::priceText(20000), "2" + ui::text("wan"));
    EXPECT_EQ(ui::priceText(15000), "1.5" + ui::text("wan"));
}

TEST(ExploreProgress, AStartedExplorationShowsASliverAndAFinishedOneIsFull)
{
    EXPECT_EQ(ZExploreResourceMap::progressOf(0, 0), 0.f);
    EXPECT_FLOAT_EQ(ZExploreResourceMap::progressOf(0, 1000), 0.011f);
    EXPECT_FLOAT_EQ(ZExploreResourceMap::progressOf(10, 1000), 0.011f);
    EXPECT_FLOAT_EQ(ZExploreResourceMap::progressOf(500, 1000), 0.5f);
    EXPECT_EQ(ZExploreResourceMap::progressOf(2000, 1000), 1.f);
}

}
}
