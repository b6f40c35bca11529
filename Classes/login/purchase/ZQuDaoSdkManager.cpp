/*
 * Turns a created order into a call to the channel's payment. The short startCharge collects the
 * pending product, the order id and the server from the purchase and account managers, and the
 * long one picks the route by sub channel. SDK start, login and logout pass straight to the
 * channel object, which begins as the base that does nothing.
 */
#include "login/purchase/ZQuDaoSdkManager.h"

#include "login/ZLoginScreens.h"
#include "login/account/ZAccountManager.h"
#include "login/purchase/ZPurchaseManager.h"
#include "login/sdk/ZAnySdkManager.h"
#include "login/sdk/ZGameDevice.h"
#include "login/sdk/ZPluginChannel.h"

#include <fmt/format.h>

void ZQuDaoSdkAnySdk::pay(const std::string& /*order*/, const std::string& /*price*/, const std::string& /*name*/,
                          const std::string& /*serverId*/, const std::string& /*name2*/)
{
    ZPluginChannel::getInstance()->pay();
}

// Of the five values only the name reaches the store call.
void ZQuDaoSdkGooglePlay::pay(const std::string& /*order*/, const std::string& /*price*/, const std::string& name,
                              const std::string& /*serverId*/, const std::string& /*name2*/)
{
    ZGameDevice::googlePlayPurchaseURL(name);
}

ZQuDaoSdkManager::ZQuDaoSdkManager() : channel(std::make_unique<ZQuDaoSdkBase>()) {}

ZQuDaoSdkManager::~ZQuDaoSdkManager() = default;

void ZQuDaoSdkManager::initSdk()
{
    channel->initSdk();
}

void ZQuDaoSdkManager::login()
{
    channel->login();
}

void ZQuDaoSdkManager::logout()
{
    channel->logout();
}

void ZQuDaoSdkManager::loginLoginServer(ZLinkAccount::LoginDone callback)
{
    // The callback gets the address of this local, so it must copy the text to keep it.
    const std::string failure = "error !!!";
    if (callback)
        callback(&failure);
}

void ZQuDaoSdkManager::startCharge()
{
    ZLoginScreens::closeWait();
    auto* purchases = ZPurchaseManager::instance();
    // Read while pendingProductId is still set; after finish the lookup would use id 0.
    const auto product = purchases->getProductInfo(purchases->pendingProductId);
    // A game login always records a server first; 0 stands in should the list be empty all the same.
    const auto& recent = ZAccountManager::instance()->recentServers;
    const int32_t serverId = recent.empty() ? 0 : recent.front().id;
    // Order id and server id are joined by an equals sign: order "A7" on server 12 gives "A7=12".
    startCharge(fmt::format("{}={}", purchases->orderId, serverId), std::to_string(product.id), product.price,
                product.name, std::to_string(serverId), product.name, "");
}

void ZQuDaoSdkManager::startCharge(const std::string& order, const std::string& /*productId*/, const std::string& price,
                                   const std::string& name, const std::string& serverId, const std::string& name2,
                                   const std::string& /*empty*/)
{
    // The comparisons are exact, so "UC" would take the last branch. Only the "GooglePlay" branch
    // passes the payment values on.
    const std::string sub = ZGameDevice::getSubChannel();
    if (sub == "XianZai")
        ZAccountManager::instance()->postHttpNowSDK();
    else if (sub == "uc")
        ZAnySdkManager::instance()->payUCSDK();
    else if (sub == "GooglePlay")
        channel->pay(order, price, name, serverId, name2);
    else
        ZAnySdkManager::instance()->pay();
}
