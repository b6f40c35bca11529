// The quick-buy dialog: the offer by VIP limit, price tier and double event, what it shows, where OK leads, and the
// purchase reply; and the "not enough" dialog that leads to the recharge page.
#include "tests/ZUtility/dialogs/DialogTest.h"

#include "ZData/format/ZDataFile.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/net/ZNetPrompt.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZStringManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "engine/animation/Armature.h"

#include <gmock/gmock.h>

#include <fstream>

namespace dialogtest {
namespace {

using Kind = ZPublicBuyPrompt::EZPBPType;
using testing::HasSubstr;

// Sets up the player's day, feeds in server replies and swaps design tables, so each test can
// choose its offer and its answer without a connection.
class QuickBuy : public DialogTest {
protected:
    /// Today's purchases and purse; the sample tables give VIP 0 two stamina, three gold and three energy purchases.
    void setPlayer(int vipLevel, int64_t diamonds, int32_t boughtGold = 0, bool doubleEvent = false)
    {
        // Overwrites all that the offer depends on, so nothing is left over from an earlier case
        // in the same test. A negative boughtGold leaves no entry for gold at all, which is how a
        // day without purchases looks; 0 writes an entry of 0. The key 2 is gold's goods id.
        state().vipLevel = vipLevel;
        state().diamonds = diamonds;
        state().purchaseCounts.clear();
        if (boughtGold >= 0)
            state().purchaseCounts[2] = boughtGold;
        state().doubleFlags[ZPlayer::GoldPurchase] = doubleEvent ? 1 : 0;
    }

    /// A reply as the server frames it.
    static void receive(ZNetMsg msg, const ZByteBuffer& body)
    {
        // The length in front counts the whole frame with its header: 4 bytes for itself and 2
        // each for module and command make the 8. The two ints of replyOk add 8 more, so its frame
        // says 16. The manager takes ownership of the frame.
        auto frame = std::make_unique<ZByteBuffer>();
        frame->writeInt(8 + static_cast<int>(body.bytes().size()));
        frame->writeShort(msg.module);
        frame->writeShort(msg.command);
        frame->writeData(body.bytes().data(), static_cast<int>(body.bytes().size()));
        ZNetManager::instance()->addRecvMsg(std::move(frame));
    }
    void replyOk(int32_t multiplier)
    {
        // Status 0 for success, then the multiplier of the amount bought. The wait runs a few
        // frames, so the message has been handled by the time a test looks.
        ZByteBuffer body;
        body.writeInt(0);
        body.writeInt(multiplier);
        receive(ZPublicBuyPrompt::kBuyReplyMsg, body);
        player.wait(0.05);
    }

    /// Replaces a design table with rows written here, in the update folder that is read before the package.
    void replaceTable(int id, const ZDataFileWriter& rows)
    {
        // The file replaces the whole table, so a row that is not written here no longer exists.
        // The stream is a temporary that closes at the end of its statement, which puts the file
        // on disk in full before the tables are read again.
        const auto folder = player.app().dataDir() / "update" / "data";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (std::to_string(id) + ".dat"), std::ios::binary) << rows.write();
        ZStaticTableManager::instance()->readAllTableAllRecord();
    }

    // Hears of a completed purchase; cancels and refusals must leave it at no calls.
    engine::Ref<Listener> success = engine::make<Listener>();
};

TEST_F(QuickBuy, TheOfferFollowsTheVipLimitThePriceTiersAndTheDoubleEvent)
{
    struct Case {
        const char* what;
        int vipLevel;
        int32_t bought;
        bool doubleEvent;
        ZPublicBuyPrompt::SOffer expected; // count, limit, price, amount, goods id
    };
    // Gold: purchases 1-2 cost 10 for 10000, 3-5 20 for 12000, 6-10 40 for 15000, 11-999 80 for 20000.
    const Case cases[] = {
        {"nothing bought today: the first tier", 0, -1, false, {0, 3, 10, 10000, 2}},
        {"the third purchase: the second tier", 0, 2, false, {2, 3, 20, 12000, 2}},
        {"a higher VIP level buys more", 3, 0, false, {0, 6, 10, 10000, 2}},
        {"double event: twice the limit, tiers by half the count", 0, 3, true, {3, 6, 10, 10000, 2}},
        {"double event: two purchases share a tier", 0, 4, true, {4, 6, 20, 12000, 2}},
        {"past every tier: nothing to pay and nothing to get", 0, 2000, false, {2000, 3, 0, 0, 2}},
        {"a VIP level without a row: no limit", 40, 0, false, {0, 0, 10, 10000, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The purse is empty in each case: the offer is worked out without asking whether the
        // player can pay.
        setPlayer(c.vipLevel, 0, c.bought, c.doubleEvent);
        const auto offer = ZPublicBuyPrompt::offerFor(Kind::Gold);
        EXPECT_EQ(offer.count, c.expected.count);
        EXPECT_EQ(offer.limit, c.expected.limit);
        EXPECT_EQ(offer.price, c.expected.price);
        EXPECT_EQ(offer.amount, c.expected.amount);
        EXPECT_EQ(offer.goodsId, c.expected.goodsId);
    }
    setPlayer(0, 0);
    // setPlayer has cleared the other goods' counts, so both offers are for a first purchase
    // today.
    EXPECT_EQ(ZPublicBuyPrompt::offerFor(Kind::Stamina).limit, 2);
    EXPECT_EQ(ZPublicBuyPrompt::offerFor(Kind::Stamina).price, 50);
    EXPECT_EQ(ZPublicBuyPrompt::offerFor(Kind::Energy).amount, 5000);
    EXPECT_EQ(ZPublicBuyPrompt::offerFor(Kind::Energy).goodsId, 3);
}

TEST_F(QuickBuy, AMissingGoodsRowAllowsNothingAndUnevenTiersAreReadAsFarAsTheShortest)
{
    ZDataFileWriter shop;
    // The first two lists are the tiers' lower and upper bounds and the last one their prices. The
    // upper bounds stop after two entries while the others have three, so only two tiers are
    // complete.
    ZRowWriter gold;
    gold.int32(2).text("pic/publicImage.plist,iconCoin.png").int32(3).text("Gold");
    gold.intList({1, 2, 3}).intList({1, 2}).intList({100, 200, 300}).intList({5, 6, 7}).int32(2);
    shop.addRow(2, gold);
    replaceTable(29, shop);
    // One bought makes this the second purchase, which falls in the tier from 2 to 2 at a price of
    // 6.
    setPlayer(0, 0, 1);
    EXPECT_EQ(ZPublicBuyPrompt::offerFor(Kind::Gold).price, 6);
    // The third purchase would need the incomplete tier. It has to come out as no tier, with price
    // and amount 0, and not as a read past the end of the shorter list.
    setPlayer(0, 0, 2);
    const auto third = ZPublicBuyPrompt::offerFor(Kind::Gold);
    EXPECT_EQ(third.price, 0) << "the third tier has no upper bound";
    EXPECT_EQ(third.amount, 0);
    // The table written above holds gold's row alone.
    EXPECT_EQ(ZPublicBuyPrompt::offerFor(Kind::Energy).limit, 0) << "no row for energy";
}

TEST_F(QuickBuy, ADownloadedTextThatAsksForOtherNumbersShowsAsItIs)
{
    // An update replaces the text table; its texts are formats that the dialog does not trust.
    std::ifstream packed(std::string(CONTENT_DIR) + "/str/string.plist");
    // The packaged table is taken whole and one text in it swapped, so every other text the dialog
    // looks up is still there.
    std::string table((std::istreambuf_iterator<char>(packed)), std::istreambuf_iterator<char>());
    const std::string original = "Purchases left today: [0XFFFFE000,%d] of %d";
    // The original takes two numbers; this one asks for three and adds a %n, which in a printf
    // format stores through a pointer. The dialog must therefore compare the text with what it can
    // supply before it formats, and show it unformatted when they differ.
    const std::string downloaded = "Left %d of %d, bought %d, %n";
    // Has to stop the test here: replace throws when it is given npos as the position.
    ASSERT_NE(table.find(original), std::string::npos);
    table.replace(table.find(original), original.size(), downloaded);
    const auto folder = player.app().dataDir() / "update" / "str";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "string.plist") << table;
    // Destroyed and made anew so that the texts are read again, this time with the update folder's
    // file in place.
    ZStringManager::destroy();
    ZStringManager::instance();

    setPlayer(0, 500, 1);
    auto* dialog = ZPublicBuyPrompt::show(Kind::Gold, {});
    EXPECT_THAT(textOf(*dialog), HasSubstr(downloaded));
}

TEST_F(QuickBuy, GoldShowsPriceAndAmountInPicturesAndWhatIsLeftToday)
{
    // One bought is still in the first tier, so the dialog offers 10000 for 10 and has 3 - 1 = 2
    // purchases left.
    setPlayer(0, 500, 1);
    auto* dialog = ZPublicBuyPrompt::show(Kind::Gold, {success.get(), &Listener::heard});
    // One below the 100 of the prompt dialog, so a refusal's prompt opens above this one.
    EXPECT_EQ(dialog->zOrder(), 99);
    player.wait(0.1);
    EXPECT_TRUE(player.sees("Buy Gold"));
    EXPECT_TRUE(player.sees("10"));
    EXPECT_TRUE(player.sees("10000"));
    EXPECT_THAT(textOf(*dialog), HasSubstr("Purchases left today: 2 of 3"));
    player.shoot("quick-buy-gold");

    tapNamed("promptCancel");
    EXPECT_TRUE(onScene<ZPublicBuyPrompt>().empty());
    // A cancel closes the dialog without reporting a purchase.
    EXPECT_EQ(success->calls, 0);
}

TEST_F(QuickBuy, StaminaAsksWithThePrice)
{
    setPlayer(0, 500);
    auto* dialog = ZPublicBuyPrompt::show(Kind::Stamina, {});
    player.wait(0.1);
    EXPECT_TRUE(player.sees("Buy Stamina"));
    EXPECT_THAT(textOf(*dialog), HasSubstr("Spend 50 diamonds"));
    EXPECT_THAT(textOf(*dialog), HasSubstr("Purchases left today: 2 of 2"));
    player.shoot("quick-buy-stamina");
    // The stamina dialog stays open beneath this one, which is opened for its picture.
    ZPublicBuyPrompt::show(Kind::Energy, {});
    player.wait(0.1).shoot("quick-buy-energy");
}

TEST_F(QuickBuy, SwallowsTouchesAndHandlesTheReplyOnlyWhileShown)
{
    setPlayer(0, 500);
    // The handler for the reply is registered under this id while the dialog is shown and must go
    // with it; a handler left behind would be called for a dialog that is gone.
    const int32_t reply = ZPublicBuyPrompt::kBuyReplyMsg.id();
    auto* dialog = ZPublicBuyPrompt::show(Kind::Gold, {});
    EXPECT_TRUE(ZNetManager::instance()->hasNetMsgFunc(reply));
    tapEmptyCorner();
    EXPECT_EQ(catcher->touches, 0);
    // Called directly with no sender, so the callback has to work without one.
    dialog->cancelCallback(nullptr);
    EXPECT_FALSE(ZNetManager::instance()->hasNetMsgFunc(reply));
    tapEmptyCorner();
    EXPECT_EQ(catcher->touches, 1);
}

TEST_F(QuickBuy, OkWithEnoughDiamondsSendsAndWaits)
{
    // Diamonds equal to the price are enough. Without a connection the request gives way to the network prompt.
    setPlayer(0, 10);
    ZPublicBuyPrompt::show(Kind::Gold, {});
    tapNamed("promptOk");
    EXPECT_TRUE(ZNetPrompt::isShown()) << "the request went to the link";
    EXPECT_EQ(onScene<ZPublicBuyPrompt>().size(), 1u) << "the dialog waits for the reply";
    // Equality is the edge case: a purse of 10 against a price of 10 must not count as short.
    EXPECT_TRUE(onScene<ZPBPUpPrompt>().empty());
}

TEST_F(QuickBuy, PastTheLimitOrShortOfDiamondsTheNotEnoughDialogTakesOver)
{
    struct Case {
        const char* what;
        int64_t diamonds;
        int32_t bought;
        ZPBPUpPrompt::EZPBPUPType kind;
    };
    // With 3 bought the limit of 3 is reached, and the 1000 diamonds do not help. With 2 bought
    // one purchase is left, but it is in the second tier at 20, and 19 is one too few.
    const Case cases[] = {{"the limit used up, with diamonds enough", 1000, 3, ZPBPUpPrompt::PurchasesUsedUp},
                          {"one diamond short", 19, 2, ZPBPUpPrompt::DiamondsShort}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setPlayer(0, c.diamonds, c.bought);
        auto* dialog = ZPublicBuyPrompt::show(Kind::Gold, {});
        // Set after show and before the tap: OK has to hand both values on to the dialog that
        // takes over, or the way back from the recharge page would be lost.
        dialog->backType = static_cast<int32_t>(ZUtility::EZU_BackType::ChapterMap);
        dialog->backParams = {"1", "0.500000"};
        tapNamed("promptOk");
        EXPECT_TRUE(onScene<ZPublicBuyPrompt>().empty());
        const auto notEnough = onScene<ZPBPUpPrompt>();
        ASSERT_EQ(notEnough.size(), 1u);
        EXPECT_EQ(notEnough[0]->kind(), c.kind);
        EXPECT_EQ(notEnough[0]->zOrder(), 99);
        EXPECT_EQ(notEnough[0]->backType, static_cast<int32_t>(ZUtility::EZU_BackType::ChapterMap));
        EXPECT_EQ(notEnough[0]->backParams, (std::vector<std::string>{"1", "0.500000"}));
        // There is no connection, so a request would have brought up the network prompt, as it
        // does when the diamonds are enough.
        EXPECT_FALSE(ZNetPrompt::isShown()) << "nothing was sent";
        player.wait(0.1).shoot(c.kind == ZPBPUpPrompt::DiamondsShort ? "not-enough-diamonds" : "not-enough-purchases");
        // Clears the scene for the next case, which again expects exactly one such dialog.
        tapNamed("promptCancel");
    }
}

TEST_F(QuickBuy, ASuccessfulReplyToastsCallsBackAndCloses)
{
    setPlayer(0, 500);
    // Holds the dialog past its closing, so that the callback's sender can be compared and the
    // parent read.
    engine::Ref<ZPublicBuyPrompt> dialog = ZPublicBuyPrompt::show(Kind::Gold, {success.get(), &Listener::heard});
    // Stands in for the wait that belongs to a request, since this test feeds in the reply without
    // sending one.
    ZWaitUI::openWait();
    replyOk(1);
    EXPECT_EQ(success->calls, 1);
    EXPECT_EQ(success->last, dialog.get());
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_EQ(ZWaitUI::existing(), nullptr) << "the reply closed the wait";
    const auto toasts = onScene<ZPromtInfo>();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(textOf(*toasts[0]), "Purchase complete!");
    EXPECT_TRUE(onScene<engine::Armature>().empty()) << "a single amount is no cause for celebration";
}

TEST_F(QuickBuy, AMultipleIsCelebratedUntilItsAnimationEnds)
{
    setPlayer(0, 500);
    ZPublicBuyPrompt::show(Kind::Gold, {});
    // A multiplier above 1 brings up an armature on the scene, where the 1 in the test before
    // brought none.
    replyOk(10);
    auto shown = onScene<engine::Armature>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->stem(), "GM_10baoji");
    EXPECT_EQ(shown[0]->zOrder(), 108);
    EXPECT_EQ(shown[0]->animation().currentMovement(), "baoji_10");
    // The first wait catches the animation halfway for the picture; the second outlasts it. The
    // pointers in shown are not to be used after that, as the armature takes itself off the scene.
    player.wait(0.4).shoot("purchase-critical");
    player.wait(2);
    EXPECT_TRUE(onScene<engine::Armature>().empty()) << "it removed itself";
}

TEST_F(QuickBuy, ARefusalShowsTheServersTextInRedAndKeepsTheDialog)
{
    setPlayer(0, 500);
    ZPublicBuyPrompt::show(Kind::Gold, {success.get(), &Listener::heard});
    ZByteBuffer body;
    // A status other than 0 is followed by the server's text instead of a multiplier.
    body.writeInt(2);
    body.writeString("You have bought all you may today.");
    receive(ZPublicBuyPrompt::kBuyReplyMsg, body);
    player.wait(0.1);
    const auto prompts = onScene<ZPromptUI>();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(textOf(*prompts[0]->richText()), "You have bought all you may today.");
    // Unlike a success, a refusal leaves the dialog open and does not call back.
    EXPECT_EQ(onScene<ZPublicBuyPrompt>().size(), 1u);
    EXPECT_EQ(success->calls, 0);
    player.shoot("quick-buy-refused");
}

// Puts recorders in place of the main layer and the shop, so a test can check which calls OK makes
// and in which order without building those screens.
class NotEnough : public DialogTest {
protected:
    NotEnough()
    {
        // Starts from the game's own hooks and replaces only those that the way to the recharge
        // tab goes through. The base class has launched the game before this body runs, so the
        // hooks set here are the ones in force. The lambdas capture this fixture and may be called
        // only while it lives.
        ZScreenHooks::Hooks hooks = ZScreenHooks::gameHooks();
        hooks.mainLayer.layer = [this] { return main.get(); };
        hooks.mainLayer.removeCurShowNode = [this] { happened.push_back("remove"); };
        hooks.mainLayer.setViewVisiableState = [this](HomeWidgets widgets) {
            happened.push_back(widgets == HomeWidgets::bars() ? "bars" : "other widgets");
        };
        hooks.mainLayer.showScreen = [this](engine::Node* screen, int z) {
            happened.push_back(screen == shop.get() && z == 2 ? "shop at 2" : "something else");
        };
        hooks.screens.shop = [this] { return shop; };
        hooks.screens.shopTab = [this](engine::Node& screen, int tab) {
            happened.push_back(&screen == shop.get() ? "tab " + std::to_string(tab) : "another tab");
        };
        ZScreenHooks::setHooks(std::move(hooks));
    }

    // Empty nodes are enough, as the recorders compare addresses and do not look inside.
    engine::Ref<engine::Node> main = engine::Node::create();
    engine::Ref<engine::Node> shop = engine::Node::create();
    // One entry for each recorded call, in the order the calls came.
    std::vector<std::string> happened;
};

TEST_F(NotEnough, OkRemembersTheWayBackAndOpensTheRechargeTab)
{
    // create neither places the dialog nor adds it to a scene; the caller does both.
    auto* dialog = ZPBPUpPrompt::create(ZPBPUpPrompt::DiamondsShort, {});
    dialog->backType = static_cast<int32_t>(ZUtility::EZU_BackType::HeroLevel);
    dialog->backParams = {"42"};
    dialog->setPosition({320, 480});
    scene().addChild(dialog, 99);
    tapNamed("promptOk");
    EXPECT_TRUE(onScene<ZPBPUpPrompt>().empty());
    const auto& stack = ZUtility::instance()->uiBackInfos;
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack.back(), (ZUtility::SZUBackUIInfo{ZUtility::EZU_BackType::HeroLevel, {"42"}}));
    // The order counts: the node shown before is removed first, then the bars are set, then the
    // shop is put in place at 2, and its tab is chosen last.
    EXPECT_EQ(happened, (std::vector<std::string>{"remove", "bars", "shop at 2", "tab 3"}));
}

TEST_F(NotEnough, EvenWithoutAWayBackItPushesARecord)
{
    engine::Ref<Listener> ok = engine::make<Listener>();
    auto* dialog = ZPBPUpPrompt::create(ZPBPUpPrompt::VipTooLow, {ok.get(), &Listener::heard});
    dialog->setPosition({320, 480});
    scene().addChild(dialog, 99);
    tapNamed("promptOk");
    // The tap has closed the dialog, so its pointer is compared and not followed.
    EXPECT_EQ(ok->last, dialog);
    ASSERT_EQ(ZUtility::instance()->uiBackInfos.size(), 1u);
    // No way back was set on the dialog, and the record pushed still exists, with None as its
    // type.
    EXPECT_EQ(ZUtility::instance()->uiBackInfos.back().backType, ZUtility::EZU_BackType::None);
}

TEST_F(NotEnough, EachReasonReadsInLinesFurtherApart)
{
    const std::pair<ZPBPUpPrompt::EZPBPUPType, const char*> reasons[] = {
        {ZPBPUpPrompt::PurchasesUsedUp, "No purchases left today."},
        {ZPBPUpPrompt::RefreshesUsedUp, "No refreshes left today."},
        {ZPBPUpPrompt::VipTooLow, "Your VIP level is too low for this."}};
    for (const auto& [kind, opening] : reasons) {
        // These dialogs never reach the scene, so this reference is what keeps each one alive for
        // its turn. The text is laid out by create already and can be measured without a frame.
        engine::Ref<ZPBPUpPrompt> dialog = ZPBPUpPrompt::create(kind, {});
        const ZRichText* text = nullptr;
        for (const auto& child : dialog->children())
            if (const auto* rich = dynamic_cast<const ZRichText*>(child.get()))
                text = rich;
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->lineGap(), 19);
        EXPECT_THAT(textOf(*text), testing::StartsWith(opening));
        // Three lines, 24 + 19 points apart.
        EXPECT_EQ(text->pen().y, 24 * 18 / 100 - (kind == ZPBPUpPrompt::VipTooLow ? 1 : 2) * 43);
    }
    auto* shown = ZPBPUpPrompt::create(ZPBPUpPrompt::PurchasesUsedUp, {});
    shown->setPosition({320, 480});
    scene().addChild(shown, 99);
    player.wait(0.1).shoot("not-enough-vip");
}

}
}
