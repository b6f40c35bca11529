// A player of the UC channel, the build's default: the channel's own sign-in opens with the login screen, which then
// shows no account button; the start signs in with the channel's session and finds no role, so the cut-scene and
// role creation follow. The next launch is the same channel user and goes straight home, and a recharge there is
// paid through the channel, whose diamonds come by push alone. The stand-in is the one the desktop game plugs in.
#include "tests/journeys/login/SignInJourney.h"

#include "ZUtility/widgets/tabs/ZTagList.h"
#include "ZUtility/widgets/text/ZEditBox.h"
#include "ZUtility/widgets/text/ZStrokeLabelTTF.h"
#include "localserver/state/NewRole.h"
#include "login/account/ZAccountManager.h"
#include "login/cg/ZGameCg.h"
#include "login/role/ZLoginSelectHero.h"
#include "login/screens/ZLoginUI.h"
#include "login/sdk/ZAnySdkManager.h"
#include "login/sdk/ZUCSdk.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/info/ZMainHeroInf.h"
#include "platform/ChannelSdk.h"
#include "platform/desktop/ChannelStandIns.h"
#include "shop/view/ZShopView.h"
#include "tests/support/engine/Screen.h"

namespace loginjourney {
namespace {

class UcChannel : public SignInJourney {
protected:
    UcChannel()
    {
        subChannel = "uc";
        newChannelSession();
    }
    ~UcChannel() override { platform::setUcSdk(nullptr); }

    /// What a new run of the app on this phone starts with: a fresh channel component, signed out.
    void newChannelSession()
    {
        UCSdk::reset();
        platform::setUcSdk(std::make_unique<desktop::StandInUcSdk>(signIn.base(), updateFolder().parent_path()));
    }

    static bool channelSignedIn() { return ZAnySdkManager::instance()->isLoginUCSDK(); }

    static std::string shownDiamonds()
    {
        auto* layer = ZMainScene::getMainScene();
        const auto* bar = layer ? layer->mainHeroInf() : nullptr;
        return bar && bar->diamondLabel() ? bar->diamondLabel()->string() : std::string("(none)");
    }
};

TEST_F(UcChannel, SignsInThroughTheChannelMakesARoleAndPaysThroughIt)
{
    launchToLogin();
    // The channel's sign-in opened with the screen; its players have no own account to show.
    ASSERT_TRUE(stepUntil(&channelSignedIn)) << "the channel's sign-in did not finish";
    EXPECT_EQ(support::findByName("loginAccount"), nullptr) << "the account button shows";
    EXPECT_FALSE(player().sees("Tap to log in or sign up"));
    player().shoot("uc-login");

    player().tap("loginStart");
    ASSERT_TRUE(stepUntil([] { return onScreen<ZGameCg>() != nullptr; })) << "a new channel user found a role";
    player().tap("cgSkip");
    ASSERT_TRUE(stepUntil([] { return onScreen<ZLoginSelectHero>() != nullptr; })) << "no role creation";
    player().wait(0.5);
    auto& screen = *onScreen<ZLoginSelectHero>();
    EXPECT_FALSE(screen.nameBox()->text().empty()) << "the server suggested no name";
    player().tap("roleStart");
    ASSERT_TRUE(stepUntil([] { return ZMainScene::getMainScene() != nullptr; })) << "the home view never came";
    const int64_t account = ZAccountManager::instance()->accountId;
    const auto made = game.role(account);
    ASSERT_TRUE(made.has_value()) << "no role for the channel user";

    // The next launch: the same channel user, the remembered server, and the role that is there now.
    constexpr int64_t kDiamonds = 40;
    ASSERT_TRUE(game.changeRole(account, [](localserver::Role& role) {
        role.profile.guideStep = localserver::kGuideFinished;
        role.profile.diamonds = kDiamonds;
    }));
    newChannelSession();
    launchToLogin();
    ASSERT_TRUE(stepUntil(&channelSignedIn)) << "the channel's sign-in did not finish";
    player().tap("loginStart");
    ASSERT_TRUE(stepUntil([] { return ZMainScene::getMainScene() != nullptr; })) << "the home view never came";
    EXPECT_EQ(onScreen<ZGameCg>(), nullptr) << "the channel user was not the same one";
    EXPECT_EQ(ZAccountManager::instance()->accountId, account);
    player().wait(0.5);
    EXPECT_EQ(shownDiamonds(), std::to_string(kDiamonds));

    // The channel's own offers; nothing on the client adds the diamonds, only the server's push.
    tapButton("menuShop");
    auto shop = [] {
        auto* layer = ZMainScene::getMainScene();
        return layer ? dynamic_cast<ZShopView*>(layer->curShowNode()) : nullptr;
    };
    ASSERT_TRUE(stepUntil([&] { return shop() != nullptr; })) << "the store button opened no shop";
    player().wait(0.5);
    player().tap(*shop()->tagList()->textSprite(ZShopView::Charge));
    ASSERT_TRUE(stepUntil([] {
        const auto* buy = support::findByName("chargeBuy1");
        return buy && support::isShown(*buy);
    })) << "the charge tab shows no offer of the channel";
    player().wait(0.5);
    tapButton("chargeBuy1");
    ASSERT_TRUE(stepUntil([] { return shownDiamonds() == std::to_string(kDiamonds + 60); }))
        << "the info bar shows " << shownDiamonds();
    EXPECT_EQ(game.role(account)->profile.diamonds, kDiamonds + 60);
    player().wait(1).shoot("uc-recharge-paid");
}

}
}
