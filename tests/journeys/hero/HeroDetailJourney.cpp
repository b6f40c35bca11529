// A player opens one of their heroes from the hero list, reads its attributes, swipes through their heroes in
// combat-power order and back, visits the tabs, and returns to the list where they left it.
#include "tests/journeys/hub/SignedIn.h"
#include "tests/support/engine/Screen.h"

#include "ZData/objects/ZEquip.h"
#include "ZData/objects/ZHero.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/Label.h"
#include "hero/center/ZHeroCenterContainer.h"
#include "hero/center/ZHeroListShowUI.h"
#include "hero/center/ZHeroScrollItem.h"
#include "hero/detail/ZEquipEvolution.h"
#include "hero/detail/ZHDIEquipSkill.h"
#include "hero/detail/ZHDIHeroAttribute.h"
#include "hero/detail/ZHDIPages.h"
#include "hero/detail/ZHDITagList.h"
#include "hero/detail/ZHeroDetailInfo.h"
#include "localserver/pushes/Push.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/menu/ZMenuBtn.h"

#include <cmath>

namespace hero {
namespace {

using localserver::Role;

// The two ends are 180 points apart at the same height, well over the 50 points that a swipe has
// to exceed.
constexpr engine::Point kSwipeFrom{480, 400}; // y up: over the attributes
constexpr engine::Point kSwipeTo{300, 400};

/// Whether a sprite under `node` shows the named frame.
bool showsFrame(const engine::Node& node, std::string_view frame)
{
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    // If the cache has no such frame, this is null and the whole search answers false. Otherwise
    // frames are compared by address, so a sprite must show the cached frame itself.
    const auto* wanted = engine::FrameCache::instance().peek(frame);
    if (sprite && wanted && sprite->displayFrame() == wanted)
        return true;
    // Searches depth first and stops at the first match.
    for (const auto& child : node.children())
        if (showsFrame(*child, frame))
            return true;
    return false;
}

// Adds two heroes to the one the account already has, the lion with code 101, which makes the
// three that the swipe order and the list are checked against. The stones go in last, and a later
// test relies on that.
void threeHeroes(Role& role)
{
    role.heroes.push_back({.id = 0, .code = 109, .level = 10});
    role.heroes.push_back({.id = 0, .code = 105, .level = 5});
    role.items.push_back({.id = 0, .code = 2101, .count = 12}); // the lion's stones toward its next star
}

class HeroDetail : public hub::SignedIn {
protected:
    HeroDetail() : SignedIn("hero") {}

    // Looks only at the main layer's current screen, and gives null when that is not the detail
    // screen. An overlay showing another player's hero is not found this way.
    ZHeroDetailInfo* detail() { return dynamic_cast<ZHeroDetailInfo*>(main().curShowNode()); }

    // Goes through the hero list as a player would, so it works from the home view and from the
    // list itself. The hero must be an owned one, or no card is tapped and the assertion at the
    // end fails.
    void openHero(int32_t code)
    {
        tapButton("menuHeroes");
        player.wait(1.2);
        auto* centre = dynamic_cast<ZHeroCenterContainer*>(main().curShowNode());
        ASSERT_NE(centre, nullptr);
        for (const auto& card : centre->listPage()->ownedCards())
            if (card->heroCode == code)
                player.tapAt(card->parent()->convertToWorldSpace(card->position()));
        player.wait(1);
        ASSERT_NE(detail(), nullptr) << "the detail screen did not open";
    }

    int32_t shownCode() { return detail()->shownHero()->heroCode; }

    // Taps by place, using the tab's number as its column: tab 0 is at x 70 and tab 2 at 70 + 2 *
    // 126 = 322, both at y 357. The values of ZHDITagList must therefore match the order of the
    // tabs on screen.
    void tapTab(int tab)
    {
        const engine::Point first{70, 960 - 603}; // the first tab's centre, y up
        player.tapAt(first + engine::Point(126.0f * static_cast<float>(tab), 0));
        player.app().step(2);
    }
};

TEST_F(HeroDetail, ShowsTheHeroesAttributesAndItsTrainingProgress)
{
    signIn(threeHeroes);
    openHero(101);
    // Expected texts are built from the client's own hero data, so changed hero values do not
    // break the test. Only the level 1 and the 12 stones are fixed by the setup.
    const ZHero& lion = *ZPlayerManager::instance()->player->getHeroFromHeroCode(101);
    EXPECT_EQ(detail()->visiblePage(), ZHDITagList::Training);
    EXPECT_TRUE(player.sees(lion.name));
    EXPECT_TRUE(player.sees(std::to_string(lion.combatPower)));
    EXPECT_TRUE(player.sees(std::to_string(lion.getHp())));
    EXPECT_EQ(detail()->header()->levelLabel()->string(), "1/" + std::to_string(heroLevelLimit(lion)));
    // The header lights one star more than the stored number, so a hero with star 0 shows one.
    EXPECT_EQ(detail()->header()->litStars(), lion.star + 1);
    EXPECT_EQ(detail()->trainingPage()->starLabel()->string(), "12/" + std::to_string(lion.starStoneNeed));
    EXPECT_EQ(main().mainTeamInf(), nullptr) << "only the info bar stays";
    player.shoot("hero-detail");
}

TEST_F(HeroDetail, SwipesGoThroughTheHeroesByCombatPowerAndWrap)
{
    signIn(threeHeroes);
    openHero(101);
    const auto& order = detail()->swipeOrder();
    ASSERT_EQ(order.size(), 3u);
    auto& me = *ZPlayerManager::instance()->player;
    // Compares each neighbouring pair. Equal combat power is accepted, as the order between equals
    // is not checked here.
    for (size_t k = 1; k < order.size(); ++k)
        EXPECT_GE(me.getHeroByHeroId(order[k - 1])->combatPower, me.getHeroByHeroId(order[k])->combatPower);
    const int start = detail()->currentIndex();

    // Leaves the training page first; otherwise the check that a swipe lands on training would
    // pass without any change of page.
    tapTab(ZHDITagList::Describe);
    ASSERT_EQ(detail()->visiblePage(), ZHDITagList::Describe);
    player.drag(kSwipeFrom, kSwipeTo); // the finger moves left: the next hero
    player.app().step(2);
    // The remainder makes the check hold for any starting place. From 0 the index goes to 1, back
    // to 0, and then to 2, the last of three.
    EXPECT_EQ(detail()->currentIndex(), (start + 1) % 3);
    EXPECT_EQ(detail()->visiblePage(), ZHDITagList::Training) << "every swipe lands on training";
    player.drag(kSwipeTo, kSwipeFrom);
    player.app().step(2);
    EXPECT_EQ(detail()->currentIndex(), start);
    player.drag(kSwipeTo, kSwipeFrom);
    player.app().step(2);
    EXPECT_EQ(detail()->currentIndex(), (start + 2) % 3) << "previous wraps from the first to the last";
    // Exactly 50 points is not a swipe.
    const int before = detail()->currentIndex();
    // Exactly at the limit: a swipe needs more than 50 points, so the index has to stay as it was.
    player.drag(kSwipeFrom, kSwipeFrom - engine::Point(50, 0));
    player.app().step(2);
    EXPECT_EQ(detail()->currentIndex(), before);
}

TEST_F(HeroDetail, TheTabsShowTheGroupAndTheDescription)
{
    signIn(threeHeroes);
    openHero(101);
    tapTab(ZHDITagList::Group);
    EXPECT_EQ(detail()->visiblePage(), ZHDITagList::Group);
    EXPECT_EQ(detail()->groupPage()->nameLabel()->string(), "Pride of Flame");
    EXPECT_EQ(detail()->groupPage()->memberCount(), 3u);
    player.shoot("hero-detail-group");
    tapTab(ZHDITagList::Describe);
    EXPECT_EQ(detail()->visiblePage(), ZHDITagList::Describe);
    EXPECT_NE(detail()->describePage()->figure(), nullptr) << "the lion stands beside its description";
    player.app().step(10);
    player.shoot("hero-detail-about");
    tapTab(ZHDITagList::Training);
    EXPECT_EQ(detail()->visiblePage(), ZHDITagList::Training);
}

TEST_F(HeroDetail, BackReturnsToTheListAtItsPlace)
{
    signIn(threeHeroes);
    openHero(101);
    main().heroListPosPercent = 0;
    tapButton("heroDetailBack");
    player.wait(1.5);
    auto* centre = dynamic_cast<ZHeroCenterContainer*>(main().curShowNode());
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->listPage()->ownedCards().size(), 3u);
}

}
}

namespace hero {
namespace {

// Shows the detail screen in its read-only form, laid over the main layer instead of becoming its
// current screen. Training and point purchases must stay shut, and closing must free the overlay.
TEST_F(HeroDetail, AnotherPlayersHeroIsReadOnlyAndForgottenWhenClosed)
{
    signIn(threeHeroes);
    // Built by hand and never added to the player's own heroes; its level is 20.
    auto other = std::make_unique<ZHero>(9001, 109, 20, 2, 1, 0, ZHero::SGrowthValues{});
    // The screen takes over the hero and the local pointer is empty from here on, so later lines
    // read it through shownHero().
    auto* screen = ZHeroDetailInfo::createShowOtherHero(std::move(other));
    screen->createInitAll();
    screen->setPosition(320, 480);
    // Added beside the main layer, under the same parent, so the main layer has to be told of it
    // separately on the next line.
    main().parent()->addChild(screen, 98);
    main().otherShowNode = screen;
    player.app().step(2);
    EXPECT_NE(screen->visiblePage(), ZHDITagList::Training);
    EXPECT_TRUE(player.sees(screen->shownHero()->name));
    EXPECT_TRUE(player.sees("20/" + std::to_string(screen->shownHero()->levelCap)))
        << "the viewer's own level does not cap another player's hero";
    tapTab(ZHDITagList::Training);
    EXPECT_NE(screen->visiblePage(), ZHDITagList::Training) << "another player's training stays shut";
    tapButton("equipBuyPoints");
    player.app().step(2);
    EXPECT_EQ(support::findByName("pointBuyOk"), nullptr) << "no points are bought from another player's hero";
    player.shoot("hero-detail-other");
    // Watches the overlay without keeping it alive. It is taken before the close, because the
    // plain pointer must not be used afterwards.
    const engine::Weak<ZHeroDetailInfo> watched(screen);
    tapButton("heroDetailBack");
    player.wait(1);
    EXPECT_EQ(main().otherShowNode.get(), nullptr) << "the main layer must not keep the closed overlay";
    EXPECT_EQ(watched.get(), nullptr) << "nothing holds the closed overlay any more";
}

}
}

namespace hero {
namespace {

// Leaves the lion with two open pieces and no points of either kind, and the player with 15
// diamonds: enough for one purchase at 10, with 5 left over that cannot pay for a second.
void pointsUsedUp(Role& role)
{
    threeHeroes(role);
    for (auto& hero : role.heroes)
        if (hero.code == 101)
            hero.values[0] = 1; // a grade that opens two pieces
    role.profile.equipPoints = 0;
    role.profile.equipPointsCap = 0;
    role.profile.skillPoints = 0;
    role.profile.diamonds = 15;
}

TEST_F(HeroDetail, TheEquipmentAndSkillPagesShowWhatCanBeStrengthened)
{
    signIn(pointsUsedUp);
    openHero(101);
    tapTab(ZHDITagList::Equipment);
    ASSERT_EQ(detail()->visiblePage(), ZHDITagList::Equipment);
    ZHDIEquip& equip = *detail()->equipPage();
    EXPECT_TRUE(equip.slotShown(0));
    EXPECT_TRUE(equip.slotShown(1));
    EXPECT_FALSE(equip.slotShown(2)) << "grade 1 opens two pieces";
    // iconCentre still gives a place for a slot that is not shown, so the test can ask what a tap
    // there would hit; -1 means no slot.
    EXPECT_EQ(equip.slotAt(equip.iconCentre(2)), -1) << "an empty slot takes no tap";
    player.app().step(2);
    EXPECT_EQ(equip.pointsLabel()->string(), "0");
    // Buying is possible only at zero points. The purchase test sees the same button shut once
    // there are 10.
    EXPECT_TRUE(equip.buyButton()->isCanClick()) << "the buy button waits for the points to run out";
    player.shoot("hero-detail-equipment");

    tapTab(ZHDITagList::Skill);
    ASSERT_EQ(detail()->visiblePage(), ZHDITagList::Skill);
    ZHDISkill& skill = *detail()->skillPage();
    for (size_t k = 0; k < 3; ++k)
        EXPECT_TRUE(skill.slotShown(k)) << "leader, anger and passive skill";
    player.shoot("hero-detail-skills");
}

// Covers the price table, one purchase that goes through and one that the remaining diamonds
// cannot pay for.
TEST_F(HeroDetail, TenPointsAreBoughtAtTodaysPrice)
{
    signIn(pointsUsedUp);
    openHero(101);
    tapTab(ZHDITagList::Equipment);
    // The second argument is the number of purchases already made that day, so 0 asks for the
    // first price and 3 for the fourth. A count beyond the table gives 0.
    EXPECT_EQ(ZHDIPointBuy::priceFor(ZHDIPointBuy::StrengthenPoints, 0), 10);
    EXPECT_EQ(ZHDIPointBuy::priceFor(ZHDIPointBuy::StrengthenPoints, 3), 20) << "the fourth purchase of a day";
    EXPECT_EQ(ZHDIPointBuy::priceFor(ZHDIPointBuy::StrengthenPoints, 999), 0) << "past every tier";
    tapButton("equipBuyPoints");
    player.app().step(2);
    EXPECT_TRUE(player.sees("Buy strengthen points"));
    player.shoot("hero-detail-point-buy");
    tapButton("pointBuyOk");
    // The points arrive from the server, so the test steps until the client's own total has
    // changed before it reads the label.
    ASSERT_TRUE(stepUntil([&] { return ZPlayerManager::instance()->player->equipPoints == 10; }));
    player.app().step(2);
    EXPECT_EQ(detail()->equipPage()->pointsLabel()->string(), "10");
    EXPECT_FALSE(detail()->equipPage()->buyButton()->isCanClick());
    const auto role = server.role(accountId);
    // 15 diamonds less the price of 10. The purchase is also counted, which decides the next
    // price.
    EXPECT_EQ(role->profile.diamonds, 5);
    EXPECT_EQ(role->profile.equipPointsBought, 1);

    // The skill points cost 10 too, and 5 diamonds are not enough: no request, the recharge offer instead.
    tapTab(ZHDITagList::Skill);
    tapButton("skillBuyPoints");
    player.app().step(2);
    tapButton("pointBuyOk");
    // A fixed wait, since the points and diamonds are expected to stay as they are.
    player.wait(0.5);
    EXPECT_EQ(ZPlayerManager::instance()->player->skillPoints, 0);
    EXPECT_EQ(server.role(accountId)->profile.diamonds, 5);
}

}
}

namespace hero {
namespace {

// Puts the sword two steps below its cap of 10, with a single point to spend. The 10 diamonds pay
// for exactly one purchase of ten points, which the second step needs.
void swordNearItsCap(Role& role)
{
    threeHeroes(role);
    for (auto& hero : role.heroes)
        if (hero.code == 101) {
            hero.values[0] = 2; // a grade whose strengthen limit lets the sword reach its cap
            hero.values[2] = 8; // the sword's strengthen count
        }
    role.profile.level = 5; // equipment opens at level 5
    role.profile.energy = 10'000;
    role.profile.equipPoints = 1;
    role.profile.equipPointsCap = 20;
    role.profile.diamonds = 10;
    role.items.push_back({.id = 0, .code = 1301, .count = 5});
}

// Follows the sword from 8 to 9 with the player's own point, buys ten more, goes from 9 to the cap
// of 10, and evolves it to level 1 with its count back at 0.
TEST_F(HeroDetail, APieceIsStrengthenedToItsCapWithBoughtPointsAndEvolved)
{
    signIn(swordNearItsCap);
    openHero(101);
    tapTab(ZHDITagList::Equipment);
    ZHDIEquip& page = *detail()->equipPage();
    // iconCentre is given in the page's own coordinates, while tapAt takes a world point.
    player.tapAt(page.convertToWorldSpace(page.iconCentre(0)));
    player.app().step(2);
    ZEquipEvolution* popup = nullptr;
    // The popup is a direct child of the detail screen, so its children are searched by type. The
    // same popup stays open through the strengthening and the evolution.
    for (const auto& child : detail()->children())
        if (auto* each = dynamic_cast<ZEquipEvolution*>(child.get()))
            popup = each;
    ASSERT_NE(popup, nullptr) << "a tap on the sword opens its upgrade popup";
    // The cost grows by 5 percent a step: at count 8 it is 100 * 1.05^8, about 147.7, cut to 147.
    // The power is narrowed to float before the multiplication, so the expected value is rounded
    // in that order.
    EXPECT_EQ(popup->strengthenCost(), static_cast<int32_t>(100 * static_cast<float>(std::pow(1.05, 8))));
    EXPECT_FALSE(popup->evolveButton()->isCanClick()) << "evolution waits for the cap";
    EXPECT_TRUE(player.sees("Iron sword"));
    player.shoot("hero-equip-popup");

    tapButton("equipStrengthen");
    // The piece is fetched again on each step and checked for null before its count is read.
    ASSERT_TRUE(stepUntil([&] { return popup->piece() && popup->piece()->strengthenCount == 9; }));
    player.app().step(2);
    // The points come in a push of their own, which a busy machine may deliver a few frames later.
    EXPECT_TRUE(stepUntil([] { return ZPlayerManager::instance()->player->equipPoints == 0; }))
        << "the strengthen left " << ZPlayerManager::instance()->player->equipPoints << " points";

    // No point left: the purchase opens over the popup and buys ten.
    tapButton("equipStrengthen");
    player.app().step(2);
    tapButton("pointBuyOk");
    ASSERT_TRUE(stepUntil([&] { return ZPlayerManager::instance()->player->equipPoints == 10; }));
    // The reply after the push closes the waiting overlay.
    ASSERT_TRUE(stepUntil([] { return ZWaitUI::existing() == nullptr; }));
    tapButton("equipStrengthen");
    ASSERT_TRUE(stepUntil([&] { return popup->piece() && popup->piece()->strengthenCount == 10; }));
    player.app().step(2);
    // At the cap the two buttons change places: strengthening shuts and evolution, shut until now,
    // opens.
    EXPECT_FALSE(popup->strengthenButton()->isCanClick()) << "the cap of the level is reached";
    EXPECT_TRUE(popup->evolveButton()->isCanClick());
    player.shoot("hero-equip-popup-capped");

    tapButton("equipEvolve");
    ASSERT_TRUE(stepUntil([&] { return popup->piece() && popup->piece()->level == 1; }));
    ASSERT_TRUE(stepUntil([] { return ZWaitUI::existing() == nullptr; }));
    EXPECT_EQ(popup->piece()->strengthenCount, 0) << "a new level starts its steps again";
    EXPECT_TRUE(player.sees("Steel sword"));
    const auto role = server.role(accountId);
    // Confirms on the server what the popup shows: values[3] holds the sword's level, as values[2]
    // holds its strengthen count.
    for (const auto& hero : role->heroes)
        if (hero.code == 101)
            EXPECT_EQ(hero.values[3], 1);
    // The one purchase took all 10 diamonds.
    EXPECT_EQ(role->profile.diamonds, 0);
    player.shoot("hero-equip-popup-evolved");
    tapButton("equipPopupClose");
    player.app().step(2);
    EXPECT_EQ(detail()->equipPage()->slotShown(0), true);
}

TEST_F(HeroDetail, SoulStonesPushedByTheServerLightTheHeroPointsAndTheTrainingPageCountsThem)
{
    signIn([](Role& role) {
        threeHeroes(role);
        // Works because threeHeroes adds the lion's stones as its last item. An item added after
        // them there would be changed here instead.
        role.items.back().count = 4; // short of the lion's next star
    });
    const ZHero& lion = *ZPlayerManager::instance()->player->getHeroFromHeroCode(101);
    const int32_t need = lion.starStoneNeed;
    // Guards the setup: if four stones were enough for the star, the unlit red point below would
    // prove nothing.
    ASSERT_GT(need, 4);
    const auto* menu = main().menuBtn();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->heroRedPoint(), nullptr);
    EXPECT_FALSE(support::isShown(*menu->heroRedPoint())) << "four stones are not enough for a star";

    // The server grants the rest of the lion's stones and pushes the items.
    changeAndPush(
        [need](Role& role) {
            // Raises the count of the entry the role already has and adds none, so the client
            // should end with exactly the needed number.
            for (auto& item : role.items)
                if (item.code == 2101)
                    item.count = need;
        },
        localserver::push::kItems);
    // Waits for the push to reach the client before opening a screen, because the red points are
    // worked out from the client's items.
    ASSERT_TRUE(stepUntil([need] { return ZPlayerManager::instance()->player->getItemNum(2101) == need; }));

    // The next screen the player opens re-reads the points: the hero button's, and the lion's card in the list.
    tapButton("menuHeroes");
    player.wait(1.2);
    EXPECT_TRUE(support::isShown(*main().menuBtn()->heroRedPoint()));
    auto* centre = dynamic_cast<ZHeroCenterContainer*>(main().curShowNode());
    ASSERT_NE(centre, nullptr);
    // Adds one for a lion card that shows the red mark. The result must be 1, so a missing card
    // fails just as an unmarked one does.
    int marked = 0;
    for (const auto& card : centre->listPage()->ownedCards())
        if (card->heroCode == 101)
            marked += showsFrame(*card, "piRedInfo.png");
    EXPECT_EQ(marked, 1);
    player.shoot("hero-list-stones");

    // Opened from the list that is already showing; the helper presses the menu button again
    // first.
    openHero(101);
    EXPECT_EQ(detail()->trainingPage()->starLabel()->string(), std::to_string(need) + "/" + std::to_string(need));
    EXPECT_TRUE(player.sees(std::to_string(lion.combatPower)));
}

}
}
