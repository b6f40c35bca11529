/*
 * Carries one purchase at a time from the chosen product to a result of 0 or 1. buyProuduct stores
 * the product id and the callback, then asks for the product list or, once products is filled,
 * orders directly; the list reply goes on to the same order. The order reply stores orderId and
 * hands over to ZQuDaoSdkManager, and sendChargeOkReceipt reports the payment under that id. The
 * steps are joined only by pendingProductId, orderId and result_, so they depend on running in
 * this order, and finish clears the id and the callback.
 */
#include "login/purchase/ZPurchaseManager.h"

#include "ZData/net/ZNetManager.h"
#include "ZUtility/caches/ZStringManager.h"
#include "engine/core/Log.h"
#include "login/ZLoginScreens.h"
#include "login/purchase/ZQuDaoSdkManager.h"
#include "login/sdk/ZAnySdkManager.h"
#include "login/sdk/ZGameDevice.h"

namespace {

constexpr engine::Color kRed{255, 0, 0};
constexpr size_t kProductBuckets = 100;

// Used when a product cannot be matched: id 0, an id missing from the list, or an order reply for
// another product.
std::string unknownProductText()
{
    return ZStringManager::instance()->getStr("shangpinbucunzai");
}

}

ZPurchaseManager::ZPurchaseManager()
{
    // reserve counts elements, not buckets, so up to 100 products go in without a rehash.
    products.reserve(kProductBuckets);
    auto* net = ZNetManager::instance();
    net->addNetMsgFunc(kProductListReplyMsg.id(), this, &ZPurchaseManager::requestProductInfoMsgFunc);
    net->addNetMsgFunc(kOrderReplyMsg.id(), this, &ZPurchaseManager::requestBuildChargeOrderMsgFunc);
    net->addNetMsgFunc(kReceiptReplyMsg.id(), this, &ZPurchaseManager::requestChargeOkReceiptMsgFunc);
}

ZPurchaseManager::~ZPurchaseManager()
{
    if (auto* net = ZNetManager::existing()) {
        for (const ZNetMsg msg : {kProductListReplyMsg, kOrderReplyMsg, kReceiptReplyMsg})
            net->removeNetMsgFunc(msg.id());
    }
}

void ZPurchaseManager::buyProuduct(int32_t productId, ResultCallback callback)
{
    // Both are stored before the first check, because buyFail reaches the caller through result_;
    // set later, a refused product 0 would end without an answer.
    pendingProductId = productId;
    result_ = std::move(callback);
    if (productId == 0)
        return buyFail(unknownProductText());
    // With no products loaded only the list is requested here, and requestProductInfoMsgFunc picks
    // the purchase up again through pendingProductId.
    if (products.empty()) {
        ZLoginScreens::openWait();
        sendRequestProductInfo();
        return;
    }
    const auto product = products.find(productId);
    if (product == products.end())
        return buyFail(unknownProductText());
    ZLoginScreens::openWait();
    sendBuildChargeOrder(product->second);
}

// Returns a copy, so the caller's product stays valid when a later list reply clears the map.
ZPurchaseManager::SPMProductInfo ZPurchaseManager::getProductInfo(int32_t productId) const
{
    const auto product = products.find(productId);
    return product == products.end() ? SPMProductInfo{} : product->second;
}

std::unique_ptr<ZByteBuffer> ZPurchaseManager::productListRequest(const std::string& channelId,
                                                                  const std::string& subChannel)
{
    auto request = kProductListMsg.request();
    request->writeString(channelId);
    request->writeString(subChannel);
    return request;
}

// The order of the writes is the layout of the message. The price is not among the fields;
// startCharge hands it to the channel instead.
std::unique_ptr<ZByteBuffer> ZPurchaseManager::orderRequest(const SPMProductInfo& product, const std::string& channelId,
                                                            const std::string& subChannel, const std::string& deviceUid)
{
    auto request = kOrderMsg.request();
    request->writeInt(product.id);
    request->writeString(product.productText);
    request->writeString(product.name);
    request->writeString(channelId);
    request->writeString(subChannel);
    request->writeString(deviceUid);
    request->writeString(kOrderPlatform);
    return request;
}

std::unique_ptr<ZByteBuffer> ZPurchaseManager::receiptRequest(int32_t productId, const std::string& orderId,
                                                              const std::string& channelOrderId)
{
    auto request = kReceiptMsg.request();
    request->writeInt(productId);
    request->writeString(orderId);
    request->writeString("");
    request->writeString(channelOrderId);
    return request;
}

void ZPurchaseManager::sendRequestProductInfo()
{
    ZNetManager::instance()->sendMsg(
        productListRequest(ZAnySdkManager::instance()->getChannelId(), ZGameDevice::getSubChannel()));
}

void ZPurchaseManager::sendBuildChargeOrder(const SPMProductInfo& product)
{
    ZNetManager::instance()->sendMsg(orderRequest(product, ZAnySdkManager::instance()->getChannelId(),
                                                  ZGameDevice::getSubChannel(), ZGameDevice::getDeviceUID()));
}

// Takes the product and order ids from the stored state, so it has to run before finish sets
// pendingProductId to 0.
void ZPurchaseManager::sendChargeOkReceipt(const std::string& channelOrderId, const std::string& /*text*/)
{
    auto* net = ZNetManager::instance();
    if (!net->getSocket()) {
        engine::logError("===========================");
        return;
    }
    net->sendMsg(receiptRequest(pendingProductId, orderId, channelOrderId));
}

// The callback gets the address of the parameter, which is valid only during the call, so it must
// copy the value to keep it.
void ZPurchaseManager::finish(int32_t result)
{
    // Forgotten before the call, so that a callback may start the next purchase.
    const auto callback = std::exchange(result_, {});
    pendingProductId = 0;
    if (callback)
        callback(&result);
}

void ZPurchaseManager::buySuccess()
{
    finish(0);
}

void ZPurchaseManager::buyFail(const std::string& text)
{
    // The result is delivered before the dialog opens, and also when the text is empty and no
    // dialog follows.
    finish(1);
    if (!text.empty())
        ZLoginScreens::promptDialog(text, kRed);
}

void ZPurchaseManager::requestProductInfoMsgFunc(ZByteBuffer* reply)
{
    if (reply->readShort() != 0) {
        ZLoginScreens::closeWait();
        return;
    }
    products.clear();
    const int16_t count = reply->readShort();
    for (int i = 0; reply->hasEntry(i, count); ++i) {
        SPMProductInfo product;
        product.id = reply->readInt();
        product.productText = reply->readStringFromServer();
        product.name = reply->readStringFromServer();
        product.price = reply->readStringFromServer();
        // The move takes effect only in the assignment, after product.id has been read as the key.
        // A repeated id replaces the earlier entry.
        products[product.id] = std::move(product);
    }
    const auto pending = products.find(pendingProductId);
    if (pending == products.end()) {
        // The overlay goes first: left open, it would block the dialog and later report a false network error.
        ZLoginScreens::closeWait();
        return buyFail(unknownProductText());
    }
    // The wait overlay that buyProuduct opened stays up across this second request; startCharge
    // closes it once the order is there.
    sendBuildChargeOrder(pending->second);
}

void ZPurchaseManager::requestBuildChargeOrderMsgFunc(ZByteBuffer* reply)
{
    if (reply->readInt() != 0) {
        ZLoginScreens::closeWait();
        return buyFail(reply->readStringFromServer());
    }
    // The second test matters while no purchase runs: a reply naming product 0 would equal the
    // cleared pendingProductId and start a payment.
    if (reply->readInt() != pendingProductId || pendingProductId == 0) {
        ZLoginScreens::closeWait();
        return buyFail(unknownProductText());
    }
    // Has to be stored before startCharge, which builds the payment's order text from it.
    orderId = reply->readStringFromServer();
    static_cast<void>(reply->readStringFromServer());
    ZQuDaoSdkManager::instance()->startCharge();
}

void ZPurchaseManager::requestChargeOkReceiptMsgFunc(ZByteBuffer* reply)
{
    ZLoginScreens::closeWait();
    if (reply->readInt() == 0)
        return buySuccess();
    buyFail(reply->readStringFromServer());
}

// The constructor registers the member itself; this form takes the manager as an argument and uses
// it unchecked, so target must not be null.
void ZPurchaseManager::S_requestProductInfoMsgFunc(ZPurchaseManager* target, ZByteBuffer* reply)
{
    target->requestProductInfoMsgFunc(reply);
}

void ZPurchaseManager::S_requestBuildChargeOrderMsgFunc(ZPurchaseManager* target, ZByteBuffer* reply)
{
    target->requestBuildChargeOrderMsgFunc(reply);
}

void ZPurchaseManager::S_requestChargeOkReceiptMsgFunc(ZPurchaseManager* target, ZByteBuffer* reply)
{
    target->requestChargeOkReceiptMsgFunc(reply);
}
