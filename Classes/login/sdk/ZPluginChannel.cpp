#include "login/sdk/ZPluginChannel.h"

#include "ZData/state/ZPlayerManager.h"
#include "ZData/timer/ZTimerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZStringManager.h"
#include "engine/core/Log.h"
#include "login/ZLoginScreens.h"
#include "login/account/ZAccountManager.h"
#include "login/purchase/ZPurchaseManager.h"
#include "login/sdk/ZAnalytics.h"
#include "login/sdk/ZAnySdkManager.h"
#include "platform/AppClient.h"

ZPluginChannel* ZPluginChannel::getInstance()
{
    if (!instance_)
        instance_ = std::make_unique<ZPluginChannel>();
    return instance_.get();
}

void ZPluginChannel::purge()
{
    instance_.reset();
}

ZPluginChannel::~ZPluginChannel()
{
    for (const auto& [name, plugin] : iapPlugins)
        plugin->setResultListener(nullptr);
    if (auto* user = platform::pluginFramework().userPlugin())
        user->setActionListener(nullptr);
}

void ZPluginChannel::exitRoutine()
{
    ZUtility::exitGame();
    platform::appClient().exit();
}

void ZPluginChannel::initListener()
{
    engine::log("PluginChannel: Load plugins invoked");
    iapPlugins = platform::pluginFramework().iapPlugins();
    for (const auto& [name, plugin] : iapPlugins)
        plugin->setResultListener(this);
    if (auto* user = platform::pluginFramework().userPlugin())
        user->setActionListener(this);
}

void ZPluginChannel::onActionResult(platform::UserPlugin* /*plugin*/, int code, const std::string& message)
{
    engine::log("PluginChannel: onActionResult{}{}", code, message);
    switch (code) {
    case kInitSuccess: ZAnySdkManager::instance()->sdkLogin(); break;
    case kInitFail:
    case kExitPage: exitRoutine(); break;
    case kLoginSuccess:
        ZAnySdkManager::instance()->frameworkLogin = true;
        ZAccountManager::instance()->preDownloadLoginHttp();
        break;
    case kLoginNetworkError:
    case kLoginFail:
    case kLoginCancel: ZAnalytics::getInstance()->logError("login", "fail"); break;
    case kLogoutSuccess:
        ZAnySdkManager::instance()->frameworkLogin = false;
        ZLoginScreens::reopenFrameworkLogin();
        ZTimerManager::changeToLoginScene();
        break;
    default: break;
    }
}

void ZPluginChannel::pay()
{
    auto* purchases = ZPurchaseManager::instance();
    const auto product = purchases->getProductInfo(purchases->pendingProductId);
    if (product.id == 0) {
        purchases->buyFail(ZStringManager::instance()->getStr("shangpinbucunzai"));
        return;
    }
    ZLoginScreens::closeWait();
    const auto& self = *ZPlayerManager::instance()->player;
    const auto& recent = ZAccountManager::instance()->recentServers;
    payInfo = {{"Product_Id", std::to_string(product.id)},
               {"Product_Name", "钻石"},
               {"Product_Price", product.price},
               {"Product_Count", "1"},
               {"Role_Id", std::to_string(self.playerId)},
               {"Role_Name", self.name},
               {"Role_Grade", std::to_string(self.level)},
               {"Role_Balance", std::to_string(self.diamonds)},
               {"Server_Id", recent.empty() ? std::string("0") : std::to_string(recent.front().id)},
               {"EXT", purchases->orderId}};
    ZAnalytics::getInstance()->logEvent("pay", payInfo);
    if (iapPlugins.size() == 1) {
        currentPlugin = iapPlugins.begin()->second;
        currentPlugin->setDebugMode(true);
        currentPlugin->payForProduct(payInfo);
        return;
    }
    // With several payment plug-ins the player would choose one; no channel of this game has a chooser, so
    // nothing starts.
    std::vector<std::string> names;
    for (const auto& [name, plugin] : iapPlugins)
        names.push_back(name);
    if (!names.empty())
        engine::log("PluginChannel: {} payment plug-ins, no choice made", names.size());
}

void ZPluginChannel::payMode(const std::string& pluginName)
{
    const auto found = iapPlugins.find(pluginName);
    if (found == iapPlugins.end())
        return;
    currentPlugin = found->second;
    currentPlugin->setDebugMode(true);
    currentPlugin->payForProduct(payInfo);
}

void ZPluginChannel::onPayResult(int code, const std::string& /*message*/, const platform::Record& /*info*/)
{
    auto* purchases = ZPurchaseManager::instance();
    switch (code) {
    case kPaySuccess:
        purchases->sendChargeOkReceipt(currentPlugin ? currentPlugin->getOrderId() : std::string(), "");
        break;
    case kPayFail:
    case kPayCancel: purchases->buyFail(""); break;
    case kPayNetworkError:
    case kPayProductionInforIncomplete:
        purchases->buyFail(ZStringManager::instance()->getStr("shangpinbucunzai"));
        break;
    case kPayNowPaying:
        if (currentPlugin)
            currentPlugin->resetPayState();
        pay();
        break;
    default: break;
    }
}
