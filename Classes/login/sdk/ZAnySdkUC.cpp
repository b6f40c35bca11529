// The UC side of the channel front, the return to login, and the now-pay order.
#include "login/sdk/ZAnySdkManager.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/timer/ZTimerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZStringManager.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "login/ZLoginScreens.h"
#include "login/ZLoginText.h"
#include "login/account/ZAccountManager.h"
#include "login/purchase/ZPurchaseManager.h"
#include "login/sdk/ZUCSdk.h"
#include "platform/AppClient.h"
#include "platform/ChannelSdk.h"

#include <nlohmann/json.hpp>

#include <thread>

namespace {

const SAMServerInfo* firstRecentServer()
{
    const auto& recent = ZAccountManager::instance()->recentServers;
    return recent.empty() ? nullptr : &recent.front();
}

const ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

template <class Callback>
platform::UcSdk::Result onMainThread(Callback callback)
{
    return [callback](int code, const std::string& message) {
        engine::postToMainThread([callback, code, message] { callback(code, message); });
    };
}

}

void ZAnySdkManager::initUCSDK()
{
    auto& sdk = platform::ucSdk();
    sdk.setLogLevel(UCSdk::s_loglevel);
    sdk.setOrientation(UCSdk::s_orientation);
    sdk.setLoginUISwitch(UCSdk::s_loginUISwitch);
    sdk.setLogoutCallback(onMainThread(&UCSdkCallback::logout_callback));
    UCSdkCallback::initSdk();
}

void ZAnySdkManager::loginUCSDK()
{
    if (!UCSdk::s_logined)
        platform::ucSdk().login(onMainThread(&UCSdkCallback::login_callback));
}

bool ZAnySdkManager::isLoginUCSDK() const
{
    return UCSdk::s_logined;
}

std::string ZAnySdkManager::getUCSid() const
{
    return platform::ucSdk().getSid();
}

void ZAnySdkManager::logoutUCSDK()
{
    platform::ucSdk().logout();
}

void ZAnySdkManager::exitGameUCSDK()
{
    platform::ucSdk().exitSDK(onMainThread(&UCSdkCallback::exit_callback));
}

std::string ZAnySdkManager::roleDataJson(int64_t roleId, const std::string& roleName, int32_t level, int32_t zoneId,
                                         const std::string& zoneName)
{
    // Members in this order, the level a bare number and every other value a string; names are escaped.
    nlohmann::ordered_json role;
    role["roleId"] = std::to_string(roleId);
    role["roleName"] = roleName;
    role["roleLevel"] = level;
    role["zoneId"] = std::to_string(zoneId);
    role["zoneName"] = zoneName;
    return role.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void ZAnySdkManager::submitExtendDataUCSDK()
{
    const auto* server = firstRecentServer();
    const auto& self = player();
    platform::ucSdk().submitExtendData("loginGameRole",
                                       roleDataJson(self.playerId, self.name, self.level, server ? server->id : 0,
                                                    server ? server->name : std::string()));
}

void ZAnySdkManager::payUCSDK()
{
    auto* purchases = ZPurchaseManager::instance();
    const auto product = purchases->getProductInfo(purchases->pendingProductId);
    if (product.id == 0) {
        purchases->buyFail(ZStringManager::instance()->getStr("shangpinbucunzai"));
        return;
    }
    ZLoginScreens::closeWait();
    const auto* server = firstRecentServer();
    const auto& self = player();
    platform::UcSdk::PayParams params;
    params.allowContinuousPay = false;
    params.amount = static_cast<float>(login::atoi(product.price));
    params.serverId = 0;
    params.roleId = std::to_string(self.playerId);
    params.roleName = self.name;
    params.grade = std::to_string(self.level);
    params.customInfo = fmt::format("serverId={}", server ? server->id : 0);
    params.transactionNumber = purchases->orderId;
    platform::ucSdk().pay(
        params, [](int code, const std::string& message, float amount, int payType, const std::string& order) {
            engine::postToMainThread([=] { UCSdkCallback::pay_callback(code, message, amount, payType, order); });
        });
}

void ZAnySdkManager::returnLogin()
{
    // The Java side may call from its own thread; scenes change on the main thread only.
    if (std::this_thread::get_id() != mainThread_) {
        ZTimerManager::changeToLoginScene();
        return;
    }
    ZAccountManager::instance()->clearFirstLoginToken();
    if (auto* net = ZNetManager::existing())
        net->clearSocket();
    ZLoginScreens::switchToLoginScene();
}

void ZAnySdkManager::preReturnLogin()
{
    platform::appClient().switchAccount();
}
