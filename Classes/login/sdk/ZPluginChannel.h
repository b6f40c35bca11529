// Receives the framework user plug-in's events (login, logout, exit) and drives its payment plug-ins. Inert until
// the framework has loaded its plug-ins, which only happens with the framework switch on.
#pragma once

#include "platform/ChannelSdk.h"

#include <map>
#include <memory>
#include <string>

class ZPluginChannel final : public platform::PayResultListener, public platform::UserActionListener {
public:
    /// The user plug-in's event codes that the game acts on.
    enum EUserCode {
        kInitSuccess = 0,
        kInitFail = 1,
        kLoginSuccess = 2,
        kLoginNetworkError = 3,
        kLoginFail = 5,
        kLoginCancel = 6,
        kLogoutSuccess = 7,
        kExitPage = 12,
    };
    /// The payment plug-ins' result codes.
    enum EPayCode {
        kPaySuccess = 0,
        kPayFail = 1,
        kPayCancel = 2,
        kPayNetworkError = 3,
        kPayProductionInforIncomplete = 4,
        kPayNowPaying = 7,
    };

    static ZPluginChannel* getInstance();
    static void purge();
    ~ZPluginChannel();

    /// Listens to every payment plug-in and to the user plug-in.
    void initListener();
    void onActionResult(platform::UserPlugin* plugin, int code, const std::string& message) override;
    /// Pays for the pending product of the purchase manager.
    void pay();
    /// Pays the current payment record with one named plug-in; nothing calls it.
    void payMode(const std::string& pluginName);
    void onPayResult(int code, const std::string& message, const platform::Record& info) override;

    /// The last record handed to a payment plug-in.
    platform::Record payInfo;
    std::map<std::string, platform::IapPlugin*> iapPlugins;
    platform::IapPlugin* currentPlugin = nullptr;

    /// Ends the application and tells the Java side.
    static void exitRoutine();

private:
    static inline std::unique_ptr<ZPluginChannel> instance_;
};
