#include "ZData/timer/ZTimerManager.h"
#include "localserver/core/Core.h"
#include "localserver/login/Orders.h"
#include "login/sdk/ZPluginChannel.h"
#include "platform/desktop/ChannelStandIns.h"
#include "tests/login/server/SignInServerFixture.h"

#include <sys/stat.h>

namespace {

using logintest::SignInServerTest;

class StandInTest : public SignInServerTest {
protected:
    StandInTest()
    {
        platform::setUcSdk(std::make_unique<desktop::StandInUcSdk>(signIn->base(), dataDir()));
        platform::setPluginFramework(std::make_unique<desktop::StandInFramework>(signIn->base(), dataDir()));
        platform::setAppClient(std::make_unique<desktop::StandInNowPay>());
        auto& self = *ZPlayerManager::instance()->player;
        self.playerId = 7;
        self.name = "Tester";
        self.level = 3;
    }

    ~StandInTest() override
    {
        // These objects are shared by the whole process and would carry over into the next test.
        // This destructor runs before the base class's members go, so the servers are still there
        // meanwhile.
        ZPluginChannel::purge();
        ZTimerManager::destroy();
        platform::setChannelSwitches({});
    }

    std::filesystem::path dataDir() const { return folder.path() / "data"; }
    static ZAccountManager& accounts() { return *ZAccountManager::instance(); }
    static ZAnySdkManager& sdk() { return *ZAnySdkManager::instance(); }

    /// Signs in at the login server by a channel route and gives the account a role on the game server.
    void signInBy(void (ZAccountManager::*route)(ZAccountManager::ResultCallback))
    {
        // Read before the request goes out, so that the wait ends with this reply and not with an
        // earlier one.
        const int before = result->calls;
        (accounts().*route)({result.get(), &logintest::ResultRecorder::onResult});
        ASSERT_TRUE(pumpUntil([&] { return result->calls > before; }));
        ASSERT_TRUE(result->succeeded) << result->failures.back();
        // A second sign-in to the same account keeps the role it has, along with its diamonds.
        if (!game.role(accounts().accountId))
            game.createRole(accounts().accountId, "Tester", 1001);
    }

    /// An order of the game server for the signed-in account, pending in the purchase manager.
    void pendingOrder(int32_t productId)
    {
        // Filled inside the transaction and needed afterwards: the client has to name the very
        // order that the game server has on record.
        std::string orderId;
        game.transact([&](localserver::Core& core) {
            orderId = localserver::Orders(core.db(), core.roles(), core.clock().nowMs())
                          .open(accounts().accountId, productId);
        });
        auto* purchases = ZPurchaseManager::instance();
        purchases->products[productId] = {productId, "text", "60 diamonds", "6"};
        purchases->pendingProductId = productId;
        purchases->orderId = orderId;
    }

    // Needs an account that already has a role, since the result is used without a check.
    int64_t diamonds() { return game.role(accounts().accountId)->profile.diamonds; }
    bool diamondsReach(int64_t total)
    {
        // The credit comes some time after the payment call returns. False means that the total
        // was not reached before the pump gave up.
        return pumpUntil([&] { return diamonds() >= total; });
    }
};

TEST_F(StandInTest, UcLogsInKeepsItsUserAndPays)
{
    sdk().initUCSDK();
    sdk().loginUCSDK();
    ASSERT_TRUE(pumpUntil([] { return ZAnySdkManager::instance()->isLoginUCSDK(); }));
    signInBy(&ZAccountManager::accountLoginUCsdk);
    const int64_t account = accounts().accountId;
    struct stat status {};
    ASSERT_EQ(::stat((dataDir() / "channel-uc.txt").c_str(), &status), 0);
    // The mask drops the file type bits from the mode. What is left must be 0600: the owner may
    // read and write, and nobody else has access.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    pendingOrder(101);
    const int64_t before = diamonds();
    sdk().payUCSDK();
    EXPECT_TRUE(diamondsReach(before + 60));

    // A new run of the same data folder is the same channel user.
    UCSdk::reset();
    platform::setUcSdk(std::make_unique<desktop::StandInUcSdk>(signIn->base(), dataDir()));
    sdk().initUCSDK();
    sdk().loginUCSDK();
    ASSERT_TRUE(pumpUntil([] { return ZAnySdkManager::instance()->isLoginUCSDK(); }));
    signInBy(&ZAccountManager::accountLoginUCsdk);
    EXPECT_EQ(accounts().accountId, account);

    // Logging out ends the session and asks for the login scene.
    sdk().logoutUCSDK();
    ASSERT_TRUE(pumpUntil([] { return !ZAnySdkManager::instance()->isLoginUCSDK(); }));
    EXPECT_EQ(sdk().getUCSid(), "");
    EXPECT_TRUE(ZTimerManager::isLoginSwitchPending());
}

TEST_F(StandInTest, TheFrameworkLogsInAndPaysWithAReceipt)
{
    // The switches are set before the old manager is dropped, so that the instance made by the
    // next call finds them in place.
    platform::setChannelSwitches({true, true});
    ZSingleton<ZAnySdkManager>::destroy();
    sdk().initAnySDK();
    // The framework reports its start, and the channel front opens its login at once.
    ASSERT_TRUE(pumpUntil([] { return ZAnySdkManager::instance()->isLogin(); }));
    EXPECT_EQ(sdk().getChannelId(), "100001");
    signInBy(&ZAccountManager::accountLoginAnysdk);

    pendingOrder(101);
    // Read after the role exists and before the payment starts; a balance taken later might
    // already hold the 60 diamonds and the wait would never end well.
    const int64_t before = diamonds();
    ZPluginChannel::getInstance()->pay();
    EXPECT_TRUE(diamondsReach(before + 60));

    sdk().sdkLogout();
    ASSERT_TRUE(pumpUntil([] { return !ZAnySdkManager::instance()->isLogin(); }));
}

TEST_F(StandInTest, NowPayIsSignedAndPaid)
{
    device->channel = "XianZai";
    accounts().accountRegister("payer", "pw", "pw", "", {result.get(), &logintest::ResultRecorder::onResult});
    // This is the first request of the test, so a count of 1 is its reply.
    ASSERT_TRUE(pumpUntil([&] { return result->calls == 1; }));
    game.createRole(accounts().accountId, "Payer", 1001);
    // Replaces the whole list, leaving this test's game server as the one recent server.
    accounts().recentServers = {{1, "Dawn Harbour", "127.0.0.1", game.gamePort(), 2}};
    pendingOrder(101);
    const int64_t before = diamonds();
    ZQuDaoSdkManager::instance()->startCharge();
    EXPECT_TRUE(diamondsReach(before + 60));
}

}
