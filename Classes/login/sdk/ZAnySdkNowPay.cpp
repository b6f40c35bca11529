// The now-pay order of the "XianZai" channel: its fields go to the app's client one key at a time, the client makes
// the text to be signed, and the signed text starts the payment screen.
#include "login/sdk/ZAnySdkManager.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZStringManager.h"
#include "engine/core/Log.h"
#include "login/ZLoginScreens.h"
#include "login/ZLoginText.h"
#include "login/account/ZAccountManager.h"
#include "login/purchase/ZPurchaseManager.h"
#include "platform/AppClient.h"

#include <array>
#include <utility>

std::string ZAnySdkManager::prePayNowSDK()
{
    auto* purchases = ZPurchaseManager::instance();
    const auto product = purchases->getProductInfo(purchases->pendingProductId);
    if (product.id == 0) {
        purchases->buyFail(ZStringManager::instance()->getStr("shangpinbucunzai"));
        return {};
    }
    const auto& recent = ZAccountManager::instance()->recentServers;
    const std::string& base = ZUtility::instance()->loginBase();
    const std::array<std::pair<const char*, std::string>, 13> order{{
        {"payChannelType", ""},
        {"appId", settings_.nowPayAppId},
        {"mhtOrderNo", purchases->orderId},
        {"mhtOrderName", product.name},
        {"mhtOrderType", "01"},
        {"mhtCurrencyType", "156"},
        {"mhtOrderAmt", std::to_string(login::atou64(product.price) * 100)},
        {"mhtOrderDetail", product.name},
        {"mhtOrderTimeOut", "3600"},
        {"notifyUrl", base.empty() ? std::string() : base + "ZLoginServer1/xianzai/getReceiptData.jsp"},
        // A purchase follows a game login, which records a server; 0 stands in should the list be empty.
        {"mhtReserved", std::to_string(recent.empty() ? 0 : recent.front().id)},
        {"consumerId", "IPN00001"},
        {"consumerName", "IpaynowCS"},
    }};
    auto& client = platform::appClient();
    for (const auto& [key, value] : order)
        client.setPreSign(key, value);
    std::string text = client.getPreMsg();
    // The order is logged without its values.
    engine::log("now-pay order of {} bytes made", text.size());
    return text;
}

void ZAnySdkManager::payNowSDK(const std::string& signedText)
{
    ZLoginScreens::closeWait();
    platform::appClient().postNowSdk(signedText);
}
