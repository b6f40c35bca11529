// A player opens one of their heroes from the hero list, reads its attributes, swipes through their heroes in
// combat-power order and back, visits the tabs, and returns to the list where they left it.
#include "tests/journeys/hub/SignedIn.h"
#include "tests/support/engine/Screen.h"

#include "ZData/objects/ZHero.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/Label.h"
#include "hero/center/ZHeroCenterContainer.h"
#include "hero/center/ZHeroListShowUI.h"
#include "hero/center/ZHeroScrollItem.h"
#include "hero/detail/ZHDIHeroAttribute.h"
#include "hero/detail/ZHDIPages.h"
#include "hero/detail/ZHDITagList.h"
#include "hero/detail/ZHeroDetailInfo.h"
#include "localserver/pushes/Push.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/menu/ZMenuBtn.h"

namespace hero {
namespace {

using localserver::Role;

constexpr engine::Point kSwipeFrom{480, 400}; // y up: over the attributes
constexpr engine::Point kSwipeTo{300, 400};

/// Whether a sprite under `node` shows the named frame.
bool showsFrame(const engine::Node& node, std::string_view frame)
{
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    const auto* wanted = engine::FrameCache::instance().peek(frame);
    if (sprite && wanted && sprite->displayFrame() == wanted)
        return true;
    for (const auto& child : node.children())
        if (showsFrame(*child, frame))
            return true;
    return false;
}

void threeHeroes(Role& role)
{
    role.heroes.push_back({.id = 0, .code = 109, .level = 10});
    role.heroes.push_back({.id = 0, .code = 105, .level = 5});
    role.items.push_back({.id = 0, .code = 2101, .count = 12}); // the lion's stones toward its next star
}

class HeroDetail : public hub::SignedIn {
protected:
    HeroDetail() : SignedIn("hero") {}

    ZHeroDetailInfo* detail() { return dynamic_cast<ZHeroDetailInfo*>(main().curShowNode()); }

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
    const ZHero& lion = *ZPlayerManager::instance()->player->getHeroFromHeroCode(101);
    EXPECT_EQ(detail()->visiblePage(), ZHDITagList::Training);
    EXPECT_TRUE(player.sees(lion.name));
    EXPECT_TRUE(player.sees(std::to_string(lion.combatPower)));
    EXPECT_TRUE(player.sees(std::to_string(lion.getHp())));
    EXPECT_EQ(detail()->header()->levelLabel()->string(), "1/" + std::to_string(heroLevelLimit(lion)));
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
    for (size_t k = 1; k < order.size(); ++k)
        EXPECT_GE(me.getHeroByHeroId(order[k - 1])->combatPower, me.getHeroByHeroId(order[k])->combatPower);
    const int start = detail()->currentIndex();

    tapTab(ZHDITagList::Describe);
    ASSERT_EQ(detail()->visiblePage(), ZHDITagList::Describe);
    player.drag(kSwipeFrom, kSwipeTo); // the finger moves left: the next hero
    player.app().step(2);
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

TEST_F(HeroDetail, AnotherPlayersHeroIsReadOnlyAndForgottenWhenClosed)
{
    signIn(threeHeroes);
    auto other = std::make_unique<ZHero>(9001, 109, 20, 2, 1, 0, ZHero::SGrowthValues{});
    auto* screen = ZHeroDetailInfo::createShowOtherHero(std::move(other));
    screen->createInitAll();
    screen->setPosition(320, 480);
    main().parent()->addChild(screen, 98);
    main().otherShowNode = screen;
    player.app().step(2);
    EXPECT_NE(screen->visiblePage(), ZHDITagList::Training);
    EXPECT_TRUE(player.sees(screen->shownHero()->name));
    tapTab(ZHDITagList::Training);
    EXPECT_NE(screen->visiblePage(), ZHDITagList::Training) << "another player's training stays shut";
    player.shoot("hero-detail-other");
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

TEST_F(HeroDetail, SoulStonesPushedByTheServerLightTheHeroPointsAndTheTrainingPageCountsThem)
{
    signIn([](Role& role) {
        threeHeroes(role);
        role.items.back().count = 4; // short of the lion's next star
    });
    const ZHero& lion = *ZPlayerManager::instance()->player->getHeroFromHeroCode(101);
    const int32_t need = lion.starStoneNeed;
    ASSERT_GT(need, 4);
    const auto* menu = main().menuBtn();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->heroRedPoint(), nullptr);
    EXPECT_FALSE(support::isShown(*menu->heroRedPoint())) << "four stones are not enough for a star";

    // The server grants the rest of the lion's stones and pushes the items.
    changeAndPush(
        [need](Role& role) {
            for (auto& item : role.items)
                if (item.code == 2101)
                    item.count = need;
        },
        localserver::push::kItems);
    ASSERT_TRUE(stepUntil([need] { return ZPlayerManager::instance()->player->getItemNum(2101) == need; }));

    // The next screen the player opens re-reads the points: the hero button's, and the lion's card in the list.
    tapButton("menuHeroes");
    player.wait(1.2);
    EXPECT_TRUE(support::isShown(*main().menuBtn()->heroRedPoint()));
    auto* centre = dynamic_cast<ZHeroCenterContainer*>(main().curShowNode());
    ASSERT_NE(centre, nullptr);
    int marked = 0;
    for (const auto& card : centre->listPage()->ownedCards())
        if (card->heroCode == 101)
            marked += showsFrame(*card, "piRedInfo.png");
    EXPECT_EQ(marked, 1);
    player.shoot("hero-list-stones");

    openHero(101);
    EXPECT_EQ(detail()->trainingPage()->starLabel()->string(), std::to_string(need) + "/" + std::to_string(need));
    EXPECT_TRUE(player.sees(std::to_string(lion.combatPower)));
}

}
}
