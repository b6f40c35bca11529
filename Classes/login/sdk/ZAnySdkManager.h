// The single front through which the game reaches the channel SDKs: the aggregation framework (off unless the
// framework switch is on), the UC channel SDK (live whenever the sub channel is "uc"), the statistics counters that
// screens feed with spends and gains, and the now-pay order of the "XianZai" channel.
#pragma once

#include "ZUtility/ZSingleton.h"
#include "platform/JavaEvents.h"

#include <cstdint>
#include <string>
#include <thread>

/// Main thread only, apart from what the UC callbacks and the framework's listeners hand over to it.
class ZAnySdkManager : public ZSingleton<ZAnySdkManager> {
public:
    /// The framework values and switches; the keys have no built-in value.
    struct Settings {
        bool frameworkOn = false;
        bool analyticsOn = false;
        /// 36 characters, upper-case hexadecimal in 8-4-4-4-12 groups.
        std::string appKey;
        /// 32 lower-case hexadecimal digits.
        std::string appSecret;
        /// 32 upper-case hexadecimal digits.
        std::string privateKey;
        /// The now-pay service's merchant application id, 16 decimal digits.
        std::string nowPayAppId;
    };

    ZAnySdkManager();
    /// With the framework on, unloads the plug-ins and ends the plug-in channel and the analytics.
    ~ZAnySdkManager() override;

    void setSettings(Settings settings) { settings_ = std::move(settings); }
    const Settings& settings() const { return settings_; }

    /// Set by the framework's login and logout events.
    bool frameworkLogin = false;
    /// Sent as the account type of the analytics account record.
    std::string accountType = "uc";

    // --- Framework operations: each returns at once while the framework switch is off.
    void initAnySDK();
    void loadPlugins();
    void unloadPlugins();
    void sdkLogin();
    void sdkLogout();
    /// The user plug-in's "destroy". The manager itself goes with `ZSingleton<ZAnySdkManager>::destroy()`.
    void destroy();
    void destroyPlatform();
    void pause();
    void pausePlatform();
    void enterPlatform();
    void showToolBar();
    void hideToolBar();
    void accountSwitchPlatform();
    /// The framework's exit page, or the game's own exit dialog.
    void exitPlatform();
    bool isFunctionSupported(const std::string& name) const;
    bool isLogin() const;
    std::string getUserId() const;
    /// "000000" while the framework is off.
    std::string getChannelId() const;
    void pay();
    void startSession();
    void stopSession();

    // --- UC operations; callers choose them by the sub channel.
    void initUCSDK();
    void loginUCSDK();
    bool isLoginUCSDK() const;
    std::string getUCSid() const;
    void logoutUCSDK();
    void exitGameUCSDK();
    void submitExtendDataUCSDK();
    void payUCSDK();
    /// Back to a new login scene, without the token and the game-server connection. Any thread.
    void returnLogin();
    /// Asks the Java side for an account switch; nothing calls it.
    void preReturnLogin();

    // --- The now-pay order.
    /// The order text to be signed; empty for an unknown product, which is reported as a failed purchase.
    std::string prePayNowSDK();
    /// Starts the now-pay payment with the signed text.
    void payNowSDK(const std::string& signedText);

    // --- Statistics counters: each returns at once unless the framework and analytics switches are both on.
    void energySub(int32_t count, const std::string& reason);
    void gameMoneySub(int32_t count, const std::string& reason);
    void diamondSub(const std::string& itemCode, int32_t count, int32_t price, const std::string& reason);
    void freeGiftDiamond(int32_t count, const std::string& reason);
    void energyAdd(int32_t count, const std::string& reason);
    void gameMoneyAdd(int32_t count, const std::string& reason);
    void fbPointAttackSuccess(int32_t point);
    void fbPointAttackFail(int32_t point);
    void setNewGuideStep(int32_t step);
    void countUserLev();
    void countUserInfo();
    void setHeroNum(int32_t number);

    /// What the Java wrapper's native methods run: the framework operations and the return to login.
    static platform::android::JavaEvents javaEvents();

    /// The role data of the UC role submission: one JSON object with every text escaped.
    static std::string roleDataJson(int64_t roleId, const std::string& roleName, int32_t level, int32_t zoneId,
                                    const std::string& zoneName);

private:
    bool framework() const { return settings_.frameworkOn; }
    bool counting() const { return settings_.frameworkOn && settings_.analyticsOn; }
    /// Calls a user plug-in function by name when the plug-in supports it.
    void callUserFunction(const char* name);
    void sendAccountRecord(const char* counter);

    Settings settings_;
    /// The manager is made on the main thread.
    std::thread::id mainThread_ = std::this_thread::get_id();
};

/// A message dialog of the Java side; nothing calls it.
void ZMessageBox(const std::string& first, const std::string& second = {});
