// The channel facade: it owns the channel object of a channel with its own login, and routes the start of a payment
// by the sub channel: now-pay for "XianZai", the UC SDK for "uc", the store for "GooglePlay" and the framework's
// payment for any other.
#pragma once

#include "ZData/net/ZLinkAccount.h"
#include "ZUtility/ZSingleton.h"

#include <memory>
#include <string>

/// A channel's own login and payment. The base does nothing.
class ZQuDaoSdkBase {
public:
    virtual ~ZQuDaoSdkBase() = default;
    virtual void initSdk() {}
    virtual void login() {}
    virtual void logout() {}
    /// Order text, price, name, server id and name again.
    virtual void pay(const std::string& /*order*/, const std::string& /*price*/, const std::string& /*name*/,
                     const std::string& /*serverId*/, const std::string& /*name2*/)
    {}
};

/// Pays through the framework.
class ZQuDaoSdkAnySdk : public ZQuDaoSdkBase {
public:
    void pay(const std::string& order, const std::string& price, const std::string& name, const std::string& serverId,
             const std::string& name2) override;
};

/// Pays through the store, with the product's name as the purchase text.
class ZQuDaoSdkGooglePlay : public ZQuDaoSdkBase {
public:
    void pay(const std::string& order, const std::string& price, const std::string& name, const std::string& serverId,
             const std::string& name2) override;
};

/// Main thread only.
class ZQuDaoSdkManager : public ZSingleton<ZQuDaoSdkManager> {
public:
    ZQuDaoSdkManager();
    ~ZQuDaoSdkManager() override;

    /// A channel object's login would set it; the base object never does.
    bool channelLogin = false;
    std::unique_ptr<ZQuDaoSdkBase> channel;
    /// Sent as "sdkParam1" and "sdkParam2" by the channel's login-server request.
    std::string sdkParam1;
    std::string sdkParam2;

    void initSdk();
    void login();
    void logout();
    /// No channel of this game logs in this way: the callback gets "error !!!" at once and nothing is sent.
    void loginLoginServer(ZLinkAccount::LoginDone callback);
    /// Starts the channel's payment once the game server has made the order.
    void startCharge();
    /// The routing by sub channel, with the order text, product id, price, name, server id, name and an empty text.
    void startCharge(const std::string& order, const std::string& productId, const std::string& price,
                     const std::string& name, const std::string& serverId, const std::string& name2,
                     const std::string& empty);
};
