/*
 * Checks what the channel front does with logins, payments, analytics, sharing and exits by
 * putting recording doubles behind the platform's UC SDK and plug-in framework. The platform owns
 * the doubles while the fixture keeps raw pointers, through which tests set return codes, raise
 * callbacks and read the recorded calls. Two routes are covered: by default the UC SDK serves the
 * channel, and frameworkOn() switches to the plug-in framework with or without analytics. Some of
 * the work is queued for the main thread, so those tests pump its tasks before looking at the
 * outcome.
 */
#include "ZData/net/ZLinkScreens.h"
#include "ZData/timer/ZTimerManager.h"
#include "login/ZLoginScreens.h"
#include "login/sdk/ZAnalytics.h"
#include "login/sdk/ZPluginChannel.h"
#include "login/sdk/ZShare.h"
#include "mainscene/ZMainScene.h"
#include "tests/login/LoginFixture.h"
#include "tests/login/sdk/FakeChannels.h"

#include <nlohmann/json.hpp>

namespace {

using logintest::LoginTest;
using logintest::RecordingFramework;
using logintest::RecordingUcSdk;

class ChannelFrontTest : public LoginTest {
protected:
    ChannelFrontTest()
    {
        auto uc = std::make_unique<RecordingUcSdk>();
        ucSdk = uc.get();
        platform::setUcSdk(std::move(uc));
        auto framework = std::make_unique<RecordingFramework>();
        plugins = framework.get();
        platform::setPluginFramework(std::move(framework));
        ZLinkScreens::setHooks({[this] { ++openWaits; }, [this] { ++closeWaits; }, [] {},
                                [this] {
                                    ++loginScenes;
                                    return static_cast<engine::Scene*>(nullptr);
                                }});
        ZLoginScreens::setHooks({[this](const std::string& text, engine::Color) { dialogs.push_back(text); }, [] {},
                                 [this] { ++frameworkReopens; }});
        auto& self = *ZPlayerManager::instance()->player;
        self.playerId = 900001;
        // Quote, backslash and newline are characters that JSON must escape; the role data test
        // relies on them.
        self.name = "Li \"Bai\"\\\n";
        self.level = 12;
        self.diamonds = 30;
    }

    ~ChannelFrontTest() override
    {
        // These objects outlive a single test, and some tests end with a login switch pending. The
        // hooks capture this, so they too must be gone before the fixture is.
        ZPluginChannel::purge();
        ZAnalytics::purge();
        ZTimerManager::destroy();
        ZLinkScreens::setHooks({});
        ZLoginScreens::setHooks({});
    }

    void frameworkOn(bool analytics)
    {
        // The settings have to be in place before initAnySDK, which loads nothing while the
        // framework switch is off.
        ZAnySdkManager::Settings settings;
        settings.frameworkOn = true;
        settings.analyticsOn = analytics;
        sdk().setSettings(settings);
        sdk().initAnySDK();
    }

    static ZAnySdkManager& sdk() { return *ZAnySdkManager::instance(); }

    /// Sets up a pending purchase of product 3 with the game server's order.
    void pendingPurchase(engine::Ref<engine::Object> owner, std::vector<int32_t>& results)
    {
        auto* purchases = ZPurchaseManager::instance();
        purchases->products[3] = {3, "p3", "60 diamonds", "6"};
        // The callback is given a raw owner pointer and a reference to results, so callers hold
        // both in locals for the length of the purchase. The product is entered beforehand and the
        // order number set by hand, so no reply from a game server is needed.
        purchases->buyProuduct(3, {owner.get(), [&results](const int32_t* result) { results.push_back(*result); }});
        purchases->orderId = "order-1";
    }

    static void runMainThread() { engine::runMainThreadTasks(); }

    RecordingUcSdk* ucSdk = nullptr;
    RecordingFramework* plugins = nullptr;
    int openWaits = 0;
    int closeWaits = 0;
    int loginScenes = 0;
    int frameworkReopens = 0;
    std::vector<std::string> dialogs;
};

TEST_F(ChannelFrontTest, WithTheDefaultsTheFrameworkAndTheCountersDoNothing)
{
    EXPECT_EQ(sdk().getChannelId(), "000000");
    sdk().initAnySDK();
    sdk().sdkLogin();
    sdk().diamondSub("000013 ", 1, 100, "no reason");
    sdk().countUserLev();
    sdk().startSession();
    EXPECT_FALSE(plugins->loaded);
    EXPECT_TRUE(plugins->analytics.calls.empty());
    EXPECT_FALSE(sdk().isLogin());
    EXPECT_EQ(sdk().getUserId(), "");

    // The Java side's native methods: all but the account switch end without effect.
    const auto events = ZAnySdkManager::javaEvents();
    events.initPlugins();
    events.login();
    EXPECT_FALSE(plugins->loaded);
    // The switch shows in two places: the kept login text is emptied and the login scene is
    // requested at once, as this runs on the main thread.
    ZAccountManager::instance()->firstLoginText = "token";
    events.switchAccount();
    EXPECT_EQ(ZAccountManager::instance()->firstLoginText, "");
    EXPECT_EQ(loginScenes, 1);
}

TEST_F(ChannelFrontTest, CountersFeedTheAnalyticsWhenBothSwitchesAreOn)
{
    // The framework alone is not enough: with analytics off the counter must not reach the
    // plug-in.
    frameworkOn(false);
    sdk().energySub(5, "能量英雄升级 ");
    EXPECT_EQ(std::count(plugins->analytics.calls.begin(), plugins->analytics.calls.end(), "onUse"), 0);

    frameworkOn(true);
    // Setting up again may record calls of its own; clearing both lists lets the indexes below
    // start at 0.
    plugins->analytics.calls.clear();
    plugins->analytics.records.clear();
    sdk().diamondSub("000013 ", 1, 100, "no reason");
    sdk().countUserLev();
    sdk().fbPointAttackFail(1203);
    // Three counter calls become five plug-in calls. The records run parallel to the calls, so
    // index 2 belongs to setAccount and index 4 to failTask.
    EXPECT_EQ(plugins->analytics.calls,
              (std::vector<std::string>{"onPurchase", "onUse", "setAccount", "startTask", "failTask"}));
    const auto& records = plugins->analytics.records;
    EXPECT_EQ(records[0], (platform::Record{{"Item_Id", "000013 "},
                                            {"Item_Type", "游戏币消耗 "},
                                            {"Item_Count", "1"},
                                            {"Virtual_Currency", "100"},
                                            {"Currency_Type", "160136"}}));
    EXPECT_EQ(records[2].at("Server_Id"), "0");
    EXPECT_EQ(records[2].at("Account_Id"), "900001");
    EXPECT_EQ(records[2].at("Account_Type"), "uc");
    EXPECT_EQ(records[4].at("Fail_Reason"), "powerLower");
    EXPECT_NE(wholeLog().find("ZAnySdkManager::diamondSub ======= end"), std::string::npos);
}

TEST_F(ChannelFrontTest, UcInitialisationIsTriedTenTimesAtMost)
{
    ucSdk->initCode = -10;
    sdk().initUCSDK();
    // A failed attempt is repeated through the main thread's tasks. 20 passes are twice the limit,
    // so the count of 10 shows that retrying stops.
    for (int i = 0; i < 20; ++i)
        runMainThread();
    EXPECT_EQ(ucSdk->initCalls, 10);
    EXPECT_FALSE(UCSdk::s_inited);

    // UCSdk keeps its state in statics, so what the failed attempts left has to be cleared before
    // a new start.
    UCSdk::reset();
    ucSdk->initCode = 0;
    sdk().initUCSDK();
    runMainThread();
    EXPECT_TRUE(UCSdk::s_inited);
}

TEST_F(ChannelFrontTest, UcLoginAndLogout)
{
    sdk().loginUCSDK();
    runMainThread();
    EXPECT_TRUE(sdk().isLoginUCSDK());
    EXPECT_EQ(UCSdk::s_sid, "uc-session-77");
    EXPECT_EQ(ucSdk->calls, (std::vector<std::string>{"createFloatButton", "showFloatButton 100 30 visible"}));
    // Already logged in, so the SDK is not asked a second time.
    sdk().loginUCSDK();
    EXPECT_EQ(ucSdk->loginCalls, 1);
    EXPECT_EQ(wholeLog().find("uc-session-77"), std::string::npos);

    sdk().initUCSDK();
    runMainThread();
    // With the flag off a logout clears the session and stops there; with it on, further down, it
    // also schedules the return to the login.
    UCSdk::s_enableLogout = false;
    ucSdk->logoutCallback(0, "");
    runMainThread();
    EXPECT_FALSE(sdk().isLoginUCSDK());
    EXPECT_EQ(UCSdk::s_sid, "");
    EXPECT_FALSE(ZTimerManager::isLoginSwitchPending());

    UCSdk::s_enableLogout = true;
    ucSdk->logoutCallback(0, "");
    runMainThread();
    EXPECT_TRUE(ZTimerManager::isLoginSwitchPending());
    EXPECT_EQ(ucSdk->calls.back(), "destroyFloatButton");
}

TEST_F(ChannelFrontTest, RoleDataIsJsonWithEscapedNames)
{
    ZAccountManager::instance()->recentServers = {{12, "East \"1\"", "10.0.0.1", 7000, 2}};
    sdk().submitExtendDataUCSDK();
    EXPECT_EQ(ucSdk->submittedType, "loginGameRole");
    // In the raw literal the newline is a backslash and an n, as it stands in the JSON. Ids are
    // text while the level is a number.
    EXPECT_EQ(ucSdk->submittedJson, R"({"roleId":"900001","roleName":"Li \"Bai\"\\\n","roleLevel":12,)"
                                    R"("zoneId":"12","zoneName":"East \"1\""})");
    const auto parsed = nlohmann::json::parse(ucSdk->submittedJson);
    EXPECT_EQ(parsed["roleName"], "Li \"Bai\"\\\n");

    ZAccountManager::instance()->recentServers.clear();
    sdk().submitExtendDataUCSDK();
    EXPECT_EQ(nlohmann::json::parse(ucSdk->submittedJson)["zoneId"], "0");
}

TEST_F(ChannelFrontTest, UcPaymentOfThePendingProduct)
{
    const auto owner = engine::makeRef<engine::Object>();
    std::vector<int32_t> results;
    pendingPurchase(owner, results);
    sdk().payUCSDK();
    ASSERT_EQ(ucSdk->calls.back(), "pay");
    // The price text "6" becomes the amount 6 as it is, unlike the now-pay order, which sends 600
    // for the same price.
    EXPECT_FLOAT_EQ(ucSdk->lastPay.amount, 6);
    EXPECT_EQ(ucSdk->lastPay.customInfo, "serverId=0");
    EXPECT_EQ(ucSdk->lastPay.roleId, "900001");
    EXPECT_EQ(ucSdk->lastPay.grade, "12");
    EXPECT_EQ(ucSdk->lastPay.transactionNumber, "order-1");
    EXPECT_TRUE(results.empty()) << "the UC route tells the game nothing";

    // Product 44 is not among the known products, so the payment ends as a failure, reported as 1.
    ZPurchaseManager::instance()->pendingProductId = 44;
    sdk().payUCSDK();
    EXPECT_EQ(results, (std::vector<int32_t>{1}));
}

TEST_F(ChannelFrontTest, FrameworkUserEvents)
{
    frameworkOn(true);
    auto* channel = ZPluginChannel::getInstance();
    ASSERT_EQ(plugins->user.listener, channel);
    channel->onActionResult(&plugins->user, ZPluginChannel::kLoginSuccess, "");
    EXPECT_TRUE(sdk().isLogin());
    EXPECT_EQ(std::count(plugins->analytics.calls.begin(), plugins->analytics.calls.end(), "error login fail"), 0);
    // A cancelled login counts as a failed one for the analytics; the count goes from 0 to 1.
    channel->onActionResult(&plugins->user, ZPluginChannel::kLoginCancel, "");
    EXPECT_EQ(std::count(plugins->analytics.calls.begin(), plugins->analytics.calls.end(), "error login fail"), 1);
    // A logout reopens the framework and schedules the login switch, and the later init success
    // starts a login by itself.
    channel->onActionResult(&plugins->user, ZPluginChannel::kLogoutSuccess, "");
    EXPECT_FALSE(sdk().isLogin());
    EXPECT_EQ(frameworkReopens, 1);
    EXPECT_TRUE(ZTimerManager::isLoginSwitchPending());
    channel->onActionResult(&plugins->user, ZPluginChannel::kInitSuccess, "");
    EXPECT_EQ(plugins->user.calls.back(), "login");
    EXPECT_EQ(std::count(plugins->analytics.calls.begin(), plugins->analytics.calls.end(), "begin Load"), 1);
    sdk().showToolBar();
    EXPECT_EQ(plugins->user.calls.back(), "showToolBar 3");
}

TEST_F(ChannelFrontTest, FrameworkPayments)
{
    frameworkOn(true);
    const auto owner = engine::makeRef<engine::Object>();
    std::vector<int32_t> results;
    pendingPurchase(owner, results);
    auto* channel = ZPluginChannel::getInstance();
    channel->pay();
    auto& iap = plugins->iaps[0];
    ASSERT_EQ(iap.payments, 1);
    // Price and order number come from pendingPurchase(), the balance of 30 from the diamonds set
    // in the constructor.
    EXPECT_EQ(iap.lastProduct.at("Product_Price"), "6");
    EXPECT_EQ(iap.lastProduct.at("EXT"), "order-1");
    EXPECT_EQ(iap.lastProduct.at("Role_Balance"), "30");
    EXPECT_EQ(iap.lastProduct.at("Server_Id"), "0");
    // A payment already running: cleared and started again, once per such result.
    channel->onPayResult(ZPluginChannel::kPayNowPaying, "", {});
    EXPECT_EQ(iap.resets, 1);
    EXPECT_EQ(iap.payments, 2);
    channel->onPayResult(ZPluginChannel::kPayCancel, "", {});
    EXPECT_EQ(results, (std::vector<int32_t>{1}));
    EXPECT_TRUE(dialogs.empty()) << "a cancel shows nothing";

    // With two payment plug-ins no payment starts, and the overlay is closed.
    pendingPurchase(owner, results);
    // Assigning a new vector destroys the element that iap refers to, so iap must not be used from
    // here on. initListener runs again because the set of plug-ins has changed.
    plugins->iaps = std::vector<logintest::RecordingIap>(2);
    channel->initListener();
    // The earlier payment may have closed the overlay too, so the check is on the difference.
    const int closedBefore = closeWaits;
    channel->pay();
    EXPECT_EQ(plugins->iaps[0].payments + plugins->iaps[1].payments, 0);
    EXPECT_EQ(closeWaits, closedBefore + 1);
}

TEST_F(ChannelFrontTest, ExitGoesThroughTheFrameworkOrTheGamesDialog)
{
    int prompts = 0;
    ZLoginScreens::setHooks({{}, [&] { ++prompts; }, {}});
    frameworkOn(false);
    sdk().exitPlatform();
    EXPECT_EQ(prompts, 1) << "the user plug-in has no exit";
}

// The home view's back key leaves through the channel: the UC exit dialog by default, the framework's exit (here
// the game's own dialog, as the user plug-in has none) once the framework names the channel.
TEST_F(ChannelFrontTest, TheHomeViewsBackKeyLeavesThroughTheChannel)
{
    int prompts = 0;
    ZLoginScreens::setHooks({{}, [&] { ++prompts; }, {}});
    ZAccountManager::instance();
    const auto home = engine::makeRef<ZMainScene>();
    home->onBackKey();
    EXPECT_EQ(std::ranges::count(ucSdk->calls, "exitSDK"), 1);
    EXPECT_EQ(prompts, 0);

    frameworkOn(false);
    home->onBackKey();
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(std::ranges::count(ucSdk->calls, "exitSDK"), 1);
}

TEST_F(ChannelFrontTest, TheHomeViewsTimerAsksForTheServers)
{
    ZAccountManager::instance();
    const auto home = engine::makeRef<ZMainScene>();
    home->requestServerInfo(0);
    // The request runs in the background, so the test pumps until the server has seen it.
    ASSERT_TRUE(pumpUntil([&] { return !server.targets().empty(); }));
    EXPECT_EQ(server.targets().back(),
              "/ZLoginServer1/serverInfo.jsp?requestInfo=10&announcementInfo=0&announcementDate=0&showNoteInfo=1");
}

}

namespace {

// Adds a share plug-in to the recording framework; it is a member, so the pointer handed out lives
// as long as the framework.
class SharingPlugins : public logintest::RecordingFramework {
public:
    class Share : public platform::SharePlugin {
    public:
        platform::ShareResultListener* listener = nullptr;
        platform::Record shared;
        void setResultListener(platform::ShareResultListener* l) override { listener = l; }
        void share(const platform::Record& info) override { shared = info; }
    };
    Share sharing;
    platform::SharePlugin* sharePlugin() override { return &sharing; }
};

TEST_F(ChannelFrontTest, ShareReportsItsFourResults)
{
    auto framework = std::make_unique<SharingPlugins>();
    auto* plugins = framework.get();
    // Replaces the framework set up by the fixture, so the local plugins, which hides the member
    // of that name, is the one to use.
    platform::setPluginFramework(std::move(framework));
    std::vector<int32_t> results;
    const auto owner = engine::makeRef<engine::Object>();
    ZShare::getInstance()->share({{"title", "t"}},
                                 {owner.get(), [&](const int32_t* code) { results.push_back(*code); }});
    ASSERT_EQ(plugins->sharing.listener, ZShare::getInstance());
    EXPECT_EQ(plugins->sharing.shared.at("title"), "t");
    // Codes 0 to 3 reach the callback; 4 and -1 are outside that range and leave no result, hence
    // four from six.
    for (const int code : {0, 1, 2, 3, 4, -1})
        plugins->sharing.listener->onShareResult(code, "");
    EXPECT_EQ(results, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_NE(wholeLog().find("kShareNetworkError===="), std::string::npos);
    ZShare::purge();
    // After the purge the plug-in must not keep a pointer to the destroyed object.
    EXPECT_EQ(plugins->sharing.listener, nullptr);
}

TEST_F(ChannelFrontTest, AnAccountSwitchFromAnotherThreadWaitsForTheMainThread)
{
    sdk();
    const auto events = ZAnySdkManager::javaEvents();
    // join() means the event call has returned, yet no scene was opened: off the main thread it
    // leaves a pending switch, whereas on the main thread the scene is asked for directly.
    std::thread([&] { events.switchAccount(); }).join();
    EXPECT_EQ(loginScenes, 0);
    EXPECT_TRUE(ZTimerManager::isLoginSwitchPending());
}

TEST_F(ChannelFrontTest, ServerStatesHaveTheirTextsAndColours)
{
    struct Case {
        int32_t state;
        const char* key;
        engine::Color colour;
    };
    // A null key stands for an empty text. 0 and 8 lie on either side of the listed states and get
    // no text, but the same green as 2 and 5.
    for (const auto& c : std::initializer_list<Case>{{1, "weihu", {183, 183, 183}},
                                                     {2, "tuijian", {0, 255, 18}},
                                                     {5, "liuchang", {0, 255, 18}},
                                                     {6, "yongji", {255, 240, 0}},
                                                     {7, "baoman", {255, 0, 0}},
                                                     {0, nullptr, {0, 255, 18}},
                                                     {8, nullptr, {0, 255, 18}}}) {
        EXPECT_EQ(ZAccountManager::getServerStateStr(c.state), c.key ? text(c.key) : "") << c.state;
        EXPECT_EQ(ZAccountManager::getServerStateColor(c.state), c.colour) << c.state;
    }
}

}
