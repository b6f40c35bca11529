// Buying gold, stamina and energy for diamonds against the local server: the waiting overlay, the toast and the
// celebration, the totals that the server pushes, the price that rises with the day's purchases, the limit that
// leads to the recharge page, a refusal and a server that falls silent.
#include "tests/journeys/toolkit/ToolkitJourney.h"

#include "ZData/net/ZNetPrompt.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZScreenHooks.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

#include <gmock/gmock.h>

namespace toolkitjourney {
namespace {

using Kind = ZPublicBuyPrompt::EZPBPType;
using testing::HasSubstr;

// All three kinds of purchase travel under this one message: the tests count it for gold, refuse
// it for energy and hold it for stamina.
constexpr localserver::MessageId kBuy{11, 3};

// Looks at the scene's direct children only, so a dialog, toast or effect counts when it was added
// to the scene itself, not when it is nested in another node. A scene must be running. The
// pointers own nothing, so ask again after any step that may close a dialog.
template <class T>
std::vector<T*> onScene()
{
    std::vector<T*> found;
    for (const auto& child : engine::Director::instance().runningScene()->children())
        if (auto* each = dynamic_cast<T*>(child.get()))
            found.push_back(each);
    return found;
}

// Joins a node's own label and those of its descendants, parent first and children in order, with
// nothing put between them. A sentence split over several labels can therefore be matched as one
// string.
std::string textOf(const engine::Node& node)
{
    std::string text;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node))
        text += label->string();
    for (const auto& child : node.children())
        text += textOf(*child);
    return text;
}

// The tests check a purchase twice: state() for the totals the game holds after the server's push,
// and stored() for the role the server keeps. Agreement of both shows that the push and the saved
// role match.
class QuickBuyJourney : public ToolkitJourney {
protected:
    /// A player at VIP 0 with diamonds, no gold and nothing bought today, unless `bought` says otherwise.
    void signInWith(int64_t diamonds, int32_t goldBought = 0)
    {
        signIn([&](localserver::Role& role) {
            role.profile.vipLevel = 0;
            role.profile.diamonds = diamonds;
            role.profile.gold = 0;
            // Replaces the whole list of purchases. Key 2 is the gold count, the same key that is
            // read back from purchaseCounts.
            role.shops.purchases = {{2, goldBought}};
        });
    }

    /// Opens the dialog as a screen that finds the player short would, and buys.
    ZPublicBuyPrompt* openAndBuy(Kind kind)
    {
        // The callback goes to the fixture's counter, which rises once for each purchase that goes
        // through and not for a refusal. The returned dialog is gone once replied() holds, so use
        // it only before then.
        auto* dialog = ZPublicBuyPrompt::show(kind, {callbacks.get(), &Counter::called});
        player.wait(0.1);
        tapButton("promptOk");
        return dialog;
    }

    // Needs both the dialog and the waiting overlay gone. After a refusal the overlay goes but the
    // dialog stays, so this remains false and such a test has to wait for the refusal prompt
    // instead.
    bool replied() { return onScene<ZPublicBuyPrompt>().empty() && ZWaitUI::existing() == nullptr; }

    class Counter : public engine::Object {
    public:
        void called() { ++calls; }
        int calls = 0;
    };
    engine::Ref<Counter> callbacks = engine::make<Counter>();
};

TEST_F(QuickBuyJourney, BuyingGoldWaitsThenToastsCelebratesAndShowsTheNewTotals)
{
    signInWith(100);
    // Fixes the multiplier so that the totals can be foretold: the first tier brings 10000 gold
    // for 10 diamonds, so 2 gives 20000 gold and leaves 90 of the 100 diamonds.
    server.setPurchaseMultiplier(2);
    ZPublicBuyPrompt::show(Kind::Gold, {});
    player.wait(0.1).shoot("journey-quick-buy-gold");
    tapButton("promptOk");
    // Checked before any further stepping, because the overlay is gone once the reply has been
    // handled.
    EXPECT_NE(ZWaitUI::existing(), nullptr) << "waiting for the reply";
    ASSERT_TRUE(stepUntil([this] { return replied(); }));

    // The server pushed the totals and the count before its reply.
    EXPECT_EQ(state().diamonds, 90);
    EXPECT_EQ(state().gold, 20000);
    ASSERT_NE(state().purchaseCounts.find(2), nullptr);
    EXPECT_EQ(*state().purchaseCounts.find(2), 1);
    EXPECT_EQ(stored().profile.diamonds, 90);
    EXPECT_EQ(stored().profile.gold, 20000);
    EXPECT_EQ(server.requests(kBuy), 1);
    const auto toasts = onScene<ZPromtInfo>();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(textOf(*toasts[0]), "Purchase complete!");
    const auto celebration = onScene<engine::Armature>();
    ASSERT_EQ(celebration.size(), 1u);
    EXPECT_EQ(celebration[0]->stem(), "GM_2baoji");
    player.wait(0.4).shoot("journey-purchase-critical");
}

TEST_F(QuickBuyJourney, ThePriceRisesATierWithThePurchasesOfTheDay)
{
    signInWith(100);
    server.setPurchaseMultiplier(1);
    // Two purchases at 10 diamonds each take 100 down to 80 and bring 2 x 10000 gold. Each must be
    // answered before the next dialog opens, as replied() looks for any quick-buy dialog on the
    // scene.
    for (int k = 0; k < 2; ++k) {
        openAndBuy(Kind::Gold);
        ASSERT_TRUE(stepUntil([this] { return replied(); })) << "purchase " << k + 1;
    }
    EXPECT_EQ(callbacks->calls, 2);
    EXPECT_EQ(state().diamonds, 80);
    EXPECT_EQ(state().gold, 20000);

    // The third purchase of the day costs 20 and brings 12000.
    auto* third = ZPublicBuyPrompt::show(Kind::Gold, {});
    player.wait(0.1);
    EXPECT_EQ(third->offer().price, 20);
    EXPECT_TRUE(player.sees("20"));
    EXPECT_TRUE(player.sees("12000"));
    EXPECT_THAT(textOf(*third), HasSubstr("Purchases left today: 1 of 3"));
    player.shoot("journey-quick-buy-next-tier");
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([this] { return replied(); }));
    EXPECT_EQ(state().diamonds, 60);
    // 20000 from the first two purchases plus 12000 from the third.
    EXPECT_EQ(stored().profile.gold, 32000);
}

TEST_F(QuickBuyJourney, TheDoubleEventDoublesTheDaysPurchases)
{
    signInWith(100, 3);
    ASSERT_TRUE(server.setPurchaseDoubleEvent(accountId(), true));
    server.setPurchaseMultiplier(3);
    // The dialog is opened only after the game has heard of the event; the switch above is made on
    // the server's side.
    ASSERT_TRUE(stepUntil([] { return state().getActiveIsDouble(ZPlayer::GoldPurchase); })) << "the event's push";
    auto* dialog = ZPublicBuyPrompt::show(Kind::Gold, {});
    player.wait(0.1);
    // Three bought of six; the fourth is priced as the second.
    EXPECT_THAT(textOf(*dialog), HasSubstr("Purchases left today: 3 of 6"));
    EXPECT_EQ(dialog->offer().price, 10);
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([this] { return replied(); }));
    // The base is still 10000, times the multiplier of 3: the event raises the day's limit and
    // stretches the price tiers, but adds no gold of its own.
    EXPECT_EQ(state().gold, 30000);
    EXPECT_EQ(stored().profile.diamonds, 90);
}

TEST_F(QuickBuyJourney, WithTheLimitUsedUpTheNotEnoughDialogLeadsToTheRechargePage)
{
    // With 1000 diamonds the player can afford the price, so only the used-up limit can stop the
    // purchase.
    signInWith(1000, 3);
    // The shop is a later screen: the journey stops where the game hands over to it.
    std::vector<int> rechargeTabs;
    engine::Ref<engine::Node> main = engine::Node::create();
    engine::Ref<engine::Node> shop = engine::Node::create();
    // Starts from the game's own hooks and replaces just the three that reach the main layer and
    // the shop, so the rest of the flow runs as in the game.
    ZScreenHooks::Hooks hooks = ZScreenHooks::gameHooks();
    hooks.mainLayer.layer = [&] { return main.get(); };
    hooks.screens.shop = [&] { return shop; };
    hooks.screens.shopTab = [&](engine::Node&, int tab) { rechargeTabs.push_back(tab); };
    ZScreenHooks::setHooks(std::move(hooks));

    auto* dialog = ZPublicBuyPrompt::show(Kind::Gold, {});
    // Set on the dialog before OK is tapped; the same value is expected below as the last entry of
    // uiBackInfos, once the recharge page has been asked for.
    dialog->backType = static_cast<int32_t>(ZUtility::EZU_BackType::ShopQuickBuy);
    player.wait(0.1);
    EXPECT_THAT(textOf(*dialog), HasSubstr("Purchases left today: 0 of 3"));
    tapButton("promptOk");
    ASSERT_EQ(onScene<ZPBPUpPrompt>().size(), 1u);
    EXPECT_EQ(onScene<ZPBPUpPrompt>()[0]->kind(), ZPBPUpPrompt::PurchasesUsedUp);
    player.wait(0.1).shoot("journey-not-enough");
    // This OK belongs to the not-enough prompt, which now lies over the scene; its tap asks for
    // the recharge tab.
    tapButton("promptOk");
    EXPECT_EQ(rechargeTabs, std::vector<int>{ZPBPUpPrompt::kRechargeTab});
    ASSERT_FALSE(ZUtility::instance()->uiBackInfos.empty());
    EXPECT_EQ(ZUtility::instance()->uiBackInfos.back().backType, ZUtility::EZU_BackType::ShopQuickBuy);
    EXPECT_EQ(server.requests(kBuy), 0) << "nothing was asked of the server";
    EXPECT_EQ(stored().profile.diamonds, 1000);
}

TEST_F(QuickBuyJourney, ARefusalShowsTheServersWordsAndTheDialogStays)
{
    signInWith(100);
    // The last argument limits the refusal to one request, which lets the second attempt below
    // succeed.
    server.refuse(kBuy, 9, "The market is closed for the night.", 1);
    openAndBuy(Kind::Energy);
    ASSERT_TRUE(stepUntil([] { return !onScene<ZPromptUI>().empty(); }));
    EXPECT_EQ(textOf(*onScene<ZPromptUI>()[0]->richText()), "The market is closed for the night.");
    EXPECT_EQ(onScene<ZPublicBuyPrompt>().size(), 1u);
    EXPECT_EQ(ZWaitUI::existing(), nullptr);
    player.shoot("journey-quick-buy-refused");
    // Closes the refusal prompt first. Both dialogs name their button promptOk, so the order of
    // the two taps matters.
    tapButton("promptOk");
    tapButton("promptOk"); // the quick-buy dialog's own OK: this time it goes through
    ASSERT_TRUE(stepUntil([this] { return replied(); }));
    EXPECT_EQ(stored().profile.diamonds, 90);
    EXPECT_EQ(callbacks->calls, 1) << "only the purchase that went through calls back";
}

TEST_F(QuickBuyJourney, WhenTheServerFallsSilentTheNetworkPromptAppearsAfterTheTimeOut)
{
    signInWith(100);
    // The waits below are measured against this value and would prove nothing with another
    // time-out.
    ASSERT_EQ(ZNetManager::instance()->settings().timeOut, std::chrono::seconds(30));
    server.hold(kBuy);
    openAndBuy(Kind::Stamina);
    // Makes sure the request has reached the server, so the silence that follows is a missing
    // reply and not an unsent message.
    ASSERT_TRUE(server.waitForRequests(kBuy, 1));
    EXPECT_NE(ZWaitUI::existing(), nullptr);
    player.wait(0.5).shoot("journey-waiting");
    // 0.5 + 28.5 makes 29 seconds, just short of the 30; the further 1.5 brings it to 30.5, just
    // past it.
    player.wait(28.5);
    EXPECT_FALSE(ZNetPrompt::isShown()) << "the prompt came before the time-out";
    EXPECT_NE(ZWaitUI::existing(), nullptr);
    player.wait(1.5);
    EXPECT_TRUE(ZNetPrompt::isShown());
    // The prompt takes the place of the waiting overlay, which must not stay up beside it.
    EXPECT_EQ(ZWaitUI::existing(), nullptr);
    player.shoot("journey-network-prompt");
}

}
}
