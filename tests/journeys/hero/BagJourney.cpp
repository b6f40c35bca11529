// A player opens the bag from the home view, looks through its tabs, sells a soul stone, opens a gold pouch and
// resolves three materials into soul stones; the server keeps every change, and the bag shows it when the prompt
// closes.
#include "tests/journeys/hub/SignedIn.h"
#include "tests/support/engine/Screen.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hero/bag/ZItemShowUI.h"
#include "hero/bag/ZPropsInfo.h"
#include "hero/bag/ZPropsItemShow.h"
#include "hero/bag/ZPropsPrompt.h"
#include "hero/center/ZHeroCenterContainer.h"
#include "hero/soulstone/ZSoulStoneShop.h"
#include "mainscene/ZMainScene.h"

#include <algorithm>

namespace hero {
namespace {

using localserver::Role;

// These codes are shared by the role set up on the server and the cells looked up in the bag. Each
// of the three items lands in a different tab, which the tab test counts on.
constexpr int32_t kLionStone = 2101;
constexpr int32_t kGoldPouch = 1001;
constexpr int32_t kSpiritShard = 1101;

// Gives the role one item of each kind. The order matters: tests that call this first then change
// items[0] for the stone or items[1] for the pouch, so a new item belongs at the end.
void packed(Role& role)
{
    // The base for the gold checks below: one stone sold makes 1,500, so a stone brings 500, and
    // one pouch used makes 6,000, so a pouch holds 5,000.
    role.profile.gold = 1'000;
    role.items.push_back({.id = 0, .code = kLionStone, .count = 5});
    role.items.push_back({.id = 0, .code = kGoldPouch, .count = 2});
    role.items.push_back({.id = 0, .code = kSpiritShard, .count = 7});
}

class Bag : public hub::SignedIn {
protected:
    Bag() : SignedIn("hero") {}

    // Looks the bag up afresh on each call, because the bag is built again after a prompt and a
    // kept pointer would go stale. The result is null while another screen, or none, is shown.
    ZItemShowUI* bag() { return dynamic_cast<ZItemShowUI*>(main().curShowNode()); }

    void openBag()
    {
        tapButton("menuBag");
        // The check that follows looks only once instead of polling, so this wait has to outlast
        // the opening of the screen.
        player.wait(1.2);
        ASSERT_NE(bag(), nullptr) << "the bag did not open";
    }

    // Searches only the tab now shown and does not scroll, so the item must be in that tab and on
    // screen. It returns void because FAIL leaves the function without a value.
    void tapCell(int32_t code)
    {
        for (const auto& cell : bag()->cells(bag()->shownTab()))
            if (cell->itemCode() == code) {
                // A cell's position is relative to its parent, so the parent, not the cell,
                // converts it to the world point that is tapped.
                player.tapAt(cell->parent()->convertToWorldSpace(cell->position()));
                player.app().step(6);
                return;
            }
        FAIL() << code << " is not in the bag";
    }

    // Asks the server on each call, so it can be polled while a request is on its way. An item no
    // longer listed counts as 0, the same as one never owned.
    int32_t storedCount(int32_t code)
    {
        const auto role = server.role(accountId);
        const auto found = std::ranges::find(role->items, code, &localserver::Item::code);
        return found == role->items.end() ? 0 : found->count;
    }
};

TEST_F(Bag, TabsSortTheItemsByKind)
{
    signIn(packed);
    openBag();
    EXPECT_EQ(bag()->cells(0).size(), 3u);
    EXPECT_EQ(bag()->cells(1).size(), 1u) << "materials";
    EXPECT_EQ(bag()->cells(2).size(), 1u) << "soul stones";
    EXPECT_EQ(bag()->cells(3).size(), 1u) << "usable";
    // The comparison uses >, so ids may not rise from one cell to the next. Tabs 1 to 3 hold one
    // cell each and pass by themselves; tab 0, with three, is where the order is really tested.
    for (int tab = 0; tab < 4; ++tab) {
        const auto& cells = bag()->cells(tab);
        EXPECT_TRUE(
            std::ranges::is_sorted(cells, [](const auto& a, const auto& b) { return a->itemId() > b->itemId(); }));
    }
    player.shoot("bag");
}

TEST_F(Bag, SellingOneStoneKeepsThePromptOpenWithOneLess)
{
    signIn(packed);
    openBag();
    tapCell(kLionStone);
    EXPECT_TRUE(player.sees("Aurel soul stone"));
    player.shoot("bag-item-prompt");
    tapButton("propsSell");
    // The server's count drops from 5 to 4 first and the prompt follows with the reply, so the two
    // are awaited one after the other.
    ASSERT_TRUE(stepUntil([&] { return storedCount(kLionStone) == 4; }));
    EXPECT_TRUE(stepUntil([&] { return player.sees("4"); })) << "the reply reaches the prompt";
    EXPECT_EQ(server.role(accountId)->profile.gold, 1'500);
    tapButton("propsClose");
    player.app().step(4);
    ASSERT_NE(bag(), nullptr) << "the bag was built again";
    EXPECT_TRUE(player.sees("4"));
}

TEST_F(Bag, UsingAPouchGivesItsGoldAndTheLastOneClosesThePrompt)
{
    signIn([](Role& role) {
        packed(role);
        // The pouch is the second item packed, hence index 1. With a count of 1, a single use
        // takes the last one and leads to the closing of the prompt.
        role.items[1].count = 1;
    });
    openBag();
    tapCell(kGoldPouch);
    tapButton("propsUse");
    ASSERT_TRUE(stepUntil([&] { return storedCount(kGoldPouch) == 0; }));
    EXPECT_EQ(server.role(accountId)->profile.gold, 6'000);
    EXPECT_TRUE(stepUntil([] { return support::findByName("propsUse") == nullptr; }))
        << "the last one used, the prompt closed";
    // Three kinds were packed and the pouch is gone, so two cells remain. The null check comes
    // first because the poll may run while the bag is being replaced.
    ASSERT_TRUE(stepUntil([&] { return bag() != nullptr && bag()->cells(0).size() == 2u; }))
        << "the rebuilt bag has no pouch";
}

TEST_F(Bag, ResolvingThreeOfSevenLeavesFourAndGivesThreeStones)
{
    signIn(packed);
    openBag();
    tapCell(kSpiritShard);
    tapButton("propsResolve");
    player.app().step(2);
    // The count starts at 1 and must not fall below it: minus leaves 1, then two presses of plus
    // make 3. Had minus reached 0, the text checked below would show 2.
    tapButton("resolveMinus"); // stays at one
    tapButton("resolvePlus");
    tapButton("resolvePlus");
    player.app().step(2);
    EXPECT_TRUE(player.sees(ui::textf("fenjieshuliang", 3)));
    player.shoot("bag-resolve");
    tapButton("resolveOk");
    ASSERT_TRUE(stepUntil([&] { return storedCount(kSpiritShard) == 4; }));
    EXPECT_EQ(server.role(accountId)->profile.soulStones, 3);
}

TEST_F(Bag, TheResolvedStonesAreSpentInTheStoneShopAndARefreshRenewsIt)
{
    signIn([](Role& role) {
        packed(role);
        // Three short of 200, so that resolving three shards, at one stone each, gives a round
        // balance that is easy to find on the shop screen.
        role.profile.soulStones = 197;
        role.profile.diamonds = 100;
    });
    openBag();
    tapCell(kSpiritShard);
    tapButton("propsResolve");
    player.app().step(2);
    tapButton("resolvePlus");
    tapButton("resolvePlus");
    tapButton("resolveOk");
    ASSERT_TRUE(stepUntil([&] { return server.role(accountId)->profile.soulStones == 200; }));
    // The server's balance changes before the reply reaches the player's own copy, and the screens
    // draw from that copy, so both are awaited.
    ASSERT_TRUE(stepUntil([] { return ZPlayerManager::instance()->player->soulStones == 200; }));
    player.wait(0.5);
    player.shoot("bag-resolved");
    tapButton("propsClose");
    // The menu is tapped next, so the prompt must be gone and the bag back before the test goes
    // on.
    ASSERT_TRUE(stepUntil([&] { return bag() != nullptr && support::findByName("propsClose") == nullptr; }));
    player.wait(1);

    tapButton("menuHeroes");
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<ZHeroCenterContainer*>(main().curShowNode()) != nullptr; }))
        << "the hero centre did not open";
    player.wait(1.2);
    auto* centre = dynamic_cast<ZHeroCenterContainer*>(main().curShowNode());
    player.tap(*centre->tabBar()->textSprite(1));
    // Finds the shop by name on each call and gives null when it is not there, so the polls below
    // can run while the screen changes.
    auto shop = [] { return dynamic_cast<ZSoulStoneShop*>(support::findByName("soulStoneShop")); };
    ASSERT_TRUE(stepUntil([&] { return shop() != nullptr && shop()->isVisible(); }));
    player.wait(0.5);
    EXPECT_TRUE(player.sees("200")) << "the stones the resolve gave";
    player.shoot("soul-stone-shop");
    const ZExchangeItem* cell = shop()->cells().front();
    // Copied by value, so the price can still be compared after the purchase, when the shop's
    // cells may have been replaced and the cell pointer is no longer used.
    const SPMysteroiusShop good = cell->goods();
    ASSERT_LE(good.price, 200);
    player.tapAt(cell->parent()->convertToWorldSpace(cell->position()));
    ASSERT_TRUE(stepUntil([] { return support::findByName("shopPromptBuy") != nullptr; }));
    player.wait(0.3);
    tapButton("shopPromptBuy");
    // The order of the conditions matters: front() on an empty list is undefined, so the shop and
    // its cells are checked before the first good is read.
    ASSERT_TRUE(stepUntil([&] { return shop() && !shop()->cells().empty() && shop()->cells().front()->soldOut(); }));
    EXPECT_EQ(server.role(accountId)->profile.soulStones, 200 - good.price);
    player.wait(0.3);
    player.shoot("soul-stone-sold-out");

    tapButton("soulRefresh");
    ASSERT_TRUE(stepUntil([] { return support::findByName("promptOk") != nullptr; }));
    player.shoot("soul-stone-refresh-prompt");
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([&] { return shop() && !shop()->cells().empty() && !shop()->cells().front()->soldOut(); }))
        << "the refresh did not renew the goods";
    // Checks only that the refresh cost some diamonds of the 100; the exact price is left open.
    EXPECT_LT(server.role(accountId)->profile.diamonds, 100);
}

/// The item prompt as back navigation opens it again after a trip to a stage: over the bag, with no bag to tell.
ZPropsPrompt* reopenPrompt(int32_t code)
{
    auto* prompt = ZPropsPrompt::create(code, ZPropsPrompt::Bag, nullptr, {});
    auto& director = engine::Director::instance();
    prompt->setPosition(director.winSize().center());
    director.runningScene()->addChild(prompt, ZPropsPrompt::kSceneZ);
    return prompt;
}

TEST_F(Bag, APromptOpenedAgainWithoutItsBagStillRebuildsTheBag)
{
    signIn([](Role& role) {
        packed(role);
        // Index 0 is the lion stone. With one left, the sale empties the stack, so the prompt
        // closes and the bag has to drop the cell.
        role.items[0].count = 1;
    });
    openBag();
    reopenPrompt(kLionStone);
    player.app().step(3);
    tapButton("propsSell");
    ASSERT_TRUE(stepUntil([&] { return storedCount(kLionStone) == 0; }));
    ASSERT_TRUE(stepUntil([] { return support::findByName("propsSell") == nullptr; })) << "the last one sold";
    ASSERT_TRUE(stepUntil([&] {
        return bag() != nullptr &&
               std::ranges::none_of(bag()->cells(0), [](const auto& cell) { return cell->itemCode() == kLionStone; });
    })) << "the bag behind still lists the sold stone";
}

TEST_F(Bag, NothingOwnedIsNeverResolved)
{
    // This code is not among the packed items, so the prompt opens for something the player owns
    // none of.
    constexpr int32_t kSpiritCrystal = 1102;
    signIn(packed);
    openBag();
    reopenPrompt(kSpiritCrystal);
    player.app().step(3);
    tapButton("propsResolve");
    player.app().step(3);
    EXPECT_EQ(support::findByName("resolveOk"), nullptr) << "a resolve of none was offered";
    EXPECT_EQ(support::findByName("propsResolve"), nullptr) << "the prompt of nothing owned closes";
    // A request that should not be sent cannot be awaited, so this gives a stray one time to reach
    // the server before the balance is checked.
    player.wait(0.5);
    EXPECT_EQ(server.role(accountId)->profile.soulStones, 0);
}

TEST_F(Bag, TheOlderItemPanelUsesAnItemOnlyAtItsLevel)
{
    constexpr int32_t kGemPouch = 1002; // used from level 5
    signIn([](Role& role) {
        packed(role);
        role.items.push_back({.id = 0, .code = kGemPouch, .count = 1});
    });
    auto& director = engine::Director::instance();
    auto* gems = ZPropsInfo::create(kGemPouch);
    gems->setPosition(director.winSize().center());
    director.runningScene()->addChild(gems, ZPropsPrompt::kSceneZ);
    player.app().step(2);
    tapButton("propsInfoUse");
    player.app().step(3);
    EXPECT_TRUE(player.sees(ui::text("dengjibuzu")));
    EXPECT_EQ(storedCount(kGemPouch), 1) << "nothing is sent below the use level";
    tapButton("promptOk");
    // Both panels name their buttons alike, so the first has to be gone before the second opens,
    // or the next tap by name could find the wrong one.
    tapButton("propsInfoClose");
    player.app().step(2);

    auto* pouch = ZPropsInfo::create(kGoldPouch);
    pouch->setPosition(director.winSize().center());
    director.runningScene()->addChild(pouch, ZPropsPrompt::kSceneZ);
    player.app().step(2);
    player.shoot("bag-older-item-panel");
    tapButton("propsInfoUse");
    // One of the two packed pouches is used. The server's count is awaited first, then the
    // panel's, which changes only with the reply.
    ASSERT_TRUE(stepUntil([&] { return storedCount(kGoldPouch) == 1; }));
    ASSERT_TRUE(stepUntil([&] { return pouch->owned() == 1; })) << "the reply never reached the panel";
    EXPECT_EQ(server.role(accountId)->profile.gold, 6'000);
}

TEST_F(Bag, AnEmptyBagSaysSo)
{
    signIn();
    openBag();
    EXPECT_TRUE(bag()->showsEmptyBag());
    player.shoot("bag-empty");
}

}
}
