// The two outside channel components as the game reaches them: the UC channel SDK's native wrapper, and the channel
// aggregation framework with its user, analytics, payment and share plug-ins. A host installs its own; until then
// neither does anything, and the framework has no plug-ins.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

/// Text keys and text values: the records that the framework's plug-ins take and give.
using Record = std::map<std::string, std::string>;

/// The UC SDK's wrapper. Its callbacks may come on any thread.
class UcSdk {
public:
    using Result = std::function<void(int code, const std::string& message)>;
    using PayResult =
        std::function<void(int code, const std::string& message, float amount, int payType, const std::string& order)>;

    struct InitParams {
        bool debugMode = false;
        int logLevel = 2;
        int cpId = 0;
        int gameId = 0;
        int serverId = 0;
        std::string serverName;
        bool enablePayHistory = true;
        bool enableLogout = true;
    };

    struct PayParams {
        bool allowContinuousPay = false;
        float amount = 0;
        int serverId = 0;
        std::string roleId;
        std::string roleName;
        std::string grade;
        std::string customInfo;
        std::string notifyUrl;
        std::string transactionNumber;
    };

    virtual ~UcSdk() = default;

    virtual void setLogLevel(int /*level*/) {}
    virtual void setOrientation(int /*orientation*/) {}
    virtual void setLoginUISwitch(int /*choice*/) {}
    virtual void setLogoutCallback(Result /*callback*/) {}
    virtual void initSDK(const InitParams& /*params*/, Result /*callback*/) {}
    virtual void login(Result /*callback*/) {}
    /// The session id of the current login; empty when logged out.
    virtual std::string getSid() const { return {}; }
    virtual void logout() {}
    virtual void exitSDK(Result /*callback*/) {}
    virtual void createFloatButton(Result /*callback*/) {}
    virtual void showFloatButton(float /*x*/, float /*y*/, bool /*visible*/) {}
    virtual void destroyFloatButton() {}
    virtual void submitExtendData(const std::string& /*type*/, const std::string& /*json*/) {}
    virtual void pay(const PayParams& /*params*/, PayResult /*callback*/) {}
};

class UserPlugin;

/// Told of the user plug-in's events.
class UserActionListener {
public:
    virtual void onActionResult(UserPlugin* plugin, int code, const std::string& message) = 0;

protected:
    ~UserActionListener() = default;
};

/// Told of a payment plug-in's result.
class PayResultListener {
public:
    virtual void onPayResult(int code, const std::string& message, const Record& info) = 0;

protected:
    ~PayResultListener() = default;
};

class ShareResultListener {
public:
    virtual void onShareResult(int code, const std::string& message) = 0;

protected:
    ~ShareResultListener() = default;
};

/// Login, logout, exit and the like, some of them called by name.
class UserPlugin {
public:
    virtual ~UserPlugin() = default;
    virtual void setActionListener(UserActionListener* listener) = 0;
    virtual void login() = 0;
    virtual bool isLogined() const = 0;
    virtual std::string getUserID() const = 0;
    virtual bool isFunctionSupported(const std::string& name) const = 0;
    virtual void callFunction(const std::string& name) = 0;
    virtual void callFunction(const std::string& name, int parameter) = 0;
};

class AnalyticsPlugin {
public:
    virtual ~AnalyticsPlugin() = default;
    virtual void setDebugMode(bool on) = 0;
    virtual void startSession() = 0;
    virtual void stopSession() = 0;
    virtual void setSessionContinueMillis(long millis) = 0;
    virtual void setCaptureUncaughtException(bool on) = 0;
    virtual void logError(const std::string& id, const std::string& message) = 0;
    virtual void logEvent(const std::string& id, const Record* record) = 0;
    virtual void logTimedEventBegin(const std::string& id) = 0;
    virtual void logTimedEventEnd(const std::string& id) = 0;
    virtual bool isFunctionSupported(const std::string& name) const = 0;
    virtual void callFunction(const std::string& name, const Record& record) = 0;
    virtual void callFunction(const std::string& name, const std::string& parameter) = 0;
};

class IapPlugin {
public:
    virtual ~IapPlugin() = default;
    virtual void setDebugMode(bool on) = 0;
    virtual void setResultListener(PayResultListener* listener) = 0;
    virtual void payForProduct(const Record& product) = 0;
    /// The channel's order id of the last payment.
    virtual std::string getOrderId() const = 0;
    /// Clears the mark of a payment in progress.
    virtual void resetPayState() = 0;
};

class SharePlugin {
public:
    virtual ~SharePlugin() = default;
    virtual void setResultListener(ShareResultListener* listener) = 0;
    virtual void share(const Record& info) = 0;
};

/// The aggregation framework. The plug-ins exist only after `loadAllPlugins`.
class PluginFramework {
public:
    struct Keys {
        std::string appKey;
        std::string appSecret;
        std::string privateKey;
        std::string loginCheckUrl;
    };

    virtual ~PluginFramework() = default;

    virtual void init(const Keys& /*keys*/) {}
    virtual void loadAllPlugins() {}
    virtual void unloadAllPlugins() {}
    virtual UserPlugin* userPlugin() { return nullptr; }
    virtual AnalyticsPlugin* analyticsPlugin() { return nullptr; }
    /// By name; owned by the framework.
    virtual std::map<std::string, IapPlugin*> iapPlugins() { return {}; }
    virtual SharePlugin* sharePlugin() { return nullptr; }
    virtual std::string channelId() const { return {}; }
};

/// The two switches of the channel settings: the framework, and its analytics. Both are off unless the host turns
/// them on before the game starts.
struct ChannelSwitches {
    bool framework = false;
    bool analytics = false;
};
ChannelSwitches channelSwitches();
void setChannelSwitches(ChannelSwitches switches);

/// The installed components, or ones that do nothing.
UcSdk& ucSdk();
PluginFramework& pluginFramework();
/// Null puts back the ones that do nothing.
void setUcSdk(std::unique_ptr<UcSdk> sdk);
void setPluginFramework(std::unique_ptr<PluginFramework> framework);

}

/// The UC SDK's native wrapper goes by this name in the channel's own headers.
namespace ucgamesdk {
using CUCGameSdk = platform::UcSdk;
}
