// A signed-up player recharges from the shop's charge tab on the own-account channel: the game server opens the
// order, the payment stand-in has it signed by the sign-in server and pays it there, and the diamonds that the
// game server credits come to the info bar by push. The stand-ins are the ones the desktop game plugs in.
#include "tests/journeys/login/SignInJourney.h"

#include "ZUtility/widgets/tabs/ZTagList.h"
#include "ZUtility/widgets/text/ZStrokeLabelTTF.h"
#include "engine/text/Label.h"
#include "localserver/state/NewRole.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/info/ZMainHeroInf.h"
#include "platform/AppClient.h"
#include "platform/desktop/ChannelStandIns.h"
#include "shop/view/ZShopView.h"
#include "tests/support/engine/Screen.h"

namespace loginjourney {
namespace {

constexpr int64_t kDiamonds = 40;

class Recharge : public SignInJourney {
protected:
    Recharge() { platform::setAppClient(std::make_unique<desktop::StandInNowPay>()); }
    ~Recharge() override { platform::setAppClient(nullptr); }

    static ZShopView* shop()
    {
        auto* layer = ZMainScene::getMainScene();
        return layer ? dynamic_cast<ZShopView*>(layer->curShowNode()) : nullptr;
    }

    static std::string shownDiamonds()
    {
        auto* layer = ZMainScene::getMainScene();
        const auto* bar = layer ? layer->mainHeroInf() : nullptr;
        return bar && bar->diamondLabel() ? bar->diamondLabel()->string() : std::string("(none)");
    }
};

TEST_F(Recharge, ThePaymentStandInPaysAndTheDiamondsRiseByPush)
{
    launchToLogin();
    openAccountDialog();
    signUp("ivy7", "lynx1234");
    const auto account = game.signIn("ivy7", "lynx1234");
    ASSERT_TRUE(account.has_value());
    game.createRole(*account, "Ivy", 101);
    ASSERT_TRUE(game.changeRole(*account, [](localserver::Role& role) {
        role.profile.guideStep = localserver::kGuideFinished;
        role.profile.diamonds = kDiamonds;
    }));
    player().tap("loginStart");
    ASSERT_TRUE(stepUntil([] { return ZMainScene::getMainScene() != nullptr; })) << "the home view never came";
    player().wait(0.5);
    EXPECT_EQ(shownDiamonds(), std::to_string(kDiamonds));

    tapButton("menuShop");
    ASSERT_TRUE(stepUntil([] { return shop() != nullptr; })) << "the store button opened no shop";
    player().wait(0.5);
    player().tap(*shop()->tagList()->textSprite(ZShopView::Charge));
    ASSERT_TRUE(stepUntil([] {
        const auto* buy = support::findByName("chargeBuy8");
        return buy && support::isShown(*buy);
    })) << "the charge tab shows no offer";
    player().wait(0.5);
    player().shoot("recharge-list");

    // The own-account channel lists its own offers; the 60 diamonds are its first after the monthly pass. Nothing on
    // the client adds them; only the server's push does.
    tapButton("chargeBuy8");
    ASSERT_TRUE(stepUntil([] { return shownDiamonds() == std::to_string(kDiamonds + 60); }))
        << "the info bar shows " << shownDiamonds();
    const auto role = game.role(*account);
    ASSERT_TRUE(role.has_value());
    EXPECT_EQ(role->profile.diamonds, kDiamonds + 60) << "the order is credited once";
    EXPECT_EQ(role->profile.chargeTotal, 60);
    EXPECT_EQ(role->profile.vipLevel, 2) << "60 diamonds charged pass the 50 of VIP 2, not the 100 of VIP 3";
    player().wait(1);
    player().shoot("recharge-paid");
    EXPECT_EQ(game.role(*account)->profile.diamonds, kDiamonds + 60) << "and only once";
    EXPECT_NE(shop(), nullptr) << "the shop stays open";
}

}
}
