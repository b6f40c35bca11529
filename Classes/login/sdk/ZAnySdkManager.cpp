// The framework's side of the channel front. Every operation first tests the framework switch.
#include "login/sdk/ZAnySdkManager.h"

#include "ZUtility/ZUtility.h"
#include "engine/core/Log.h"
#include "login/ZLoginScreens.h"
#include "login/sdk/ZAnalytics.h"
#include "login/sdk/ZPluginChannel.h"
#include "platform/AppClient.h"
#include "platform/ChannelSdk.h"

namespace {

constexpr const char* kNoChannel = "000000";

platform::UserPlugin* userPlugin()
{
    return platform::pluginFramework().userPlugin();
}

}

ZAnySdkManager::ZAnySdkManager()
{
    const auto switches = platform::channelSwitches();
    settings_.frameworkOn = switches.framework;
    settings_.analyticsOn = switches.analytics;
}

ZAnySdkManager::~ZAnySdkManager()
{
    if (!framework())
        return;
    unloadPlugins();
    ZPluginChannel::purge();
    ZAnalytics::purge();
}

void ZAnySdkManager::initAnySDK()
{
    if (!framework())
        return;
    const std::string& base = ZUtility::instance()->loginBase();
    platform::pluginFramework().init({settings_.appKey, settings_.appSecret, settings_.privateKey,
                                      base.empty() ? std::string() : base + "ZLoginServer/anysdk/getLoginInfo.jsp?"});
    loadPlugins();
    ZPluginChannel::getInstance()->initListener();
    auto* analytics = ZAnalytics::getInstance();
    analytics->setCaptureUncaughtException(true);
    analytics->setSessionContinueMillis(15000);
    analytics->logTimedEventBegin("Load");
}

void ZAnySdkManager::loadPlugins()
{
    if (framework())
        platform::pluginFramework().loadAllPlugins();
}

void ZAnySdkManager::unloadPlugins()
{
    if (!framework())
        return;
    platform::pluginFramework().unloadAllPlugins();
    ZAnalytics::getInstance()->logTimedEventEnd("Unload");
}

void ZAnySdkManager::sdkLogin()
{
    if (!framework())
        return;
    if (auto* user = userPlugin()) {
        user->login();
        ZAnalytics::getInstance()->logEvent("login");
    }
}

void ZAnySdkManager::callUserFunction(const char* name)
{
    if (!framework())
        return;
    if (auto* user = userPlugin(); user && user->isFunctionSupported(name))
        user->callFunction(name);
}

void ZAnySdkManager::sdkLogout()
{
    callUserFunction("logout");
}

void ZAnySdkManager::destroy()
{
    callUserFunction("destroy");
}

void ZAnySdkManager::destroyPlatform()
{
    callUserFunction("destroy");
}

void ZAnySdkManager::pause()
{
    callUserFunction("pause");
}

void ZAnySdkManager::pausePlatform()
{
    callUserFunction("pause");
}

void ZAnySdkManager::enterPlatform()
{
    callUserFunction("enterPlatform");
}

void ZAnySdkManager::showToolBar()
{
    if (!framework())
        return;
    if (auto* user = userPlugin(); user && user->isFunctionSupported("showToolBar"))
        user->callFunction("showToolBar", 3);
}

void ZAnySdkManager::hideToolBar()
{
    callUserFunction("hideToolBar");
}

void ZAnySdkManager::accountSwitchPlatform()
{
    callUserFunction("accountSwitch");
}

void ZAnySdkManager::exitPlatform()
{
    if (!framework())
        return;
    engine::log("ZAnySdkManager::exitPlatform ========== start");
    if (auto* user = userPlugin(); user && user->isFunctionSupported("exit"))
        user->callFunction("exit");
    else
        ZLoginScreens::exitGamePrompt();
    engine::log("ZAnySdkManager::exitPlatform ========== end");
}

bool ZAnySdkManager::isFunctionSupported(const std::string& name) const
{
    if (!framework())
        return false;
    const auto* user = userPlugin();
    return user && user->isFunctionSupported(name);
}

bool ZAnySdkManager::isLogin() const
{
    if (!framework() || !frameworkLogin)
        return false;
    const auto* user = userPlugin();
    return user && user->isLogined();
}

std::string ZAnySdkManager::getUserId() const
{
    if (!framework())
        return {};
    const auto* user = userPlugin();
    return user ? user->getUserID() : std::string();
}

std::string ZAnySdkManager::getChannelId() const
{
    return framework() ? platform::pluginFramework().channelId() : kNoChannel;
}

void ZAnySdkManager::pay()
{
    if (framework())
        ZPluginChannel::getInstance()->pay();
}

void ZAnySdkManager::startSession()
{
    if (counting())
        ZAnalytics::getInstance()->startSession();
}

void ZAnySdkManager::stopSession()
{
    if (counting())
        ZAnalytics::getInstance()->stopSession();
}

void ZMessageBox(const std::string& first, const std::string& second)
{
    platform::appClient().showDialogX(second, first);
}
