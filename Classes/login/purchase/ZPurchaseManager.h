// An in-app purchase of diamonds: the game server's product list, the order it creates, and the result of the
// channel's payment, through the purchase messages of module 12.
#pragma once

#include "ZData/format/ZByteBuffer.h"
#include "ZData/net/ZNetMessages.h"
#include "ZUtility/ZSingleton.h"
#include "engine/core/Callback.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

/// Main thread only. The recharge list is the one caller that buys.
class ZPurchaseManager : public ZSingleton<ZPurchaseManager> {
public:
    /// Gets a pointer to the result: 0 success, 1 failure. May be empty.
    using ResultCallback = engine::Callback<const int32_t*>;

    /// One product of the game server's list. An unknown product reads as id 0 and empty texts.
    struct SPMProductInfo {
        int32_t id = 0;
        /// Sent back unchanged with the order.
        std::string productText;
        std::string name;
        /// A whole number of yuan.
        std::string price;
        bool operator==(const SPMProductInfo&) const = default;
    };

    static constexpr ZNetMsg kProductListMsg{12, 1};
    static constexpr ZNetMsg kProductListReplyMsg{12, 2};
    static constexpr ZNetMsg kOrderMsg{12, 3};
    static constexpr ZNetMsg kOrderReplyMsg{12, 4};
    static constexpr ZNetMsg kReceiptMsg{12, 5};
    static constexpr ZNetMsg kReceiptReplyMsg{12, 6};
    /// The platform text of every order.
    static constexpr const char* kOrderPlatform = "ios";

    /// Registers the three reply handlers.
    ZPurchaseManager();
    ~ZPurchaseManager() override;

    std::unordered_map<int32_t, SPMProductInfo> products;
    /// 0 while no purchase runs.
    int32_t pendingProductId = 0;
    /// The game server's order id of the pending purchase.
    std::string orderId;

    void buyProuduct(int32_t productId, ResultCallback callback);
    SPMProductInfo getProductInfo(int32_t productId) const;
    void sendRequestProductInfo();
    void sendBuildChargeOrder(const SPMProductInfo& product);
    /// Only while there is a game-server socket.
    void sendChargeOkReceipt(const std::string& channelOrderId, const std::string& text);
    void buySuccess();
    /// A text that is not empty is shown in red in a dialog.
    void buyFail(const std::string& text);

    // The requests as sent, for the sender and for tests.
    static std::unique_ptr<ZByteBuffer> productListRequest(const std::string& channelId, const std::string& subChannel);
    static std::unique_ptr<ZByteBuffer> orderRequest(const SPMProductInfo& product, const std::string& channelId,
                                                     const std::string& subChannel, const std::string& deviceUid);
    static std::unique_ptr<ZByteBuffer> receiptRequest(int32_t productId, const std::string& orderId,
                                                       const std::string& channelOrderId);

    // Replies.
    void requestProductInfoMsgFunc(ZByteBuffer* reply);
    void requestBuildChargeOrderMsgFunc(ZByteBuffer* reply);
    void requestChargeOkReceiptMsgFunc(ZByteBuffer* reply);
    static void S_requestProductInfoMsgFunc(ZPurchaseManager* target, ZByteBuffer* reply);
    static void S_requestBuildChargeOrderMsgFunc(ZPurchaseManager* target, ZByteBuffer* reply);
    static void S_requestChargeOkReceiptMsgFunc(ZPurchaseManager* target, ZByteBuffer* reply);

private:
    void finish(int32_t result);

    ResultCallback result_;
};
