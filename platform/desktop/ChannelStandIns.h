// Our own stand-ins for the outside channel components on the desktop: a UC channel SDK, an aggregation framework
// with a user, an analytics and one payment plug-in, and the now-pay service of the app's client. They really sign
// in, sign out, exit and pay against the sign-in server: a channel user is made on its first login and keeps its
// secret in the data folder, readable by its owner alone; a payment is reported to the server, which credits it.
#pragma once

#include "engine/core/Object.h"
#include "platform/AppClient.h"
#include "platform/ChannelSdk.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace desktop {

/// The settings key that turns the framework on ("on"); its analytics go with it.
inline constexpr const char* kFrameworkSetting = "channelFramework";

/// One channel's user of this data folder, and its sign-in at the server.
class ChannelUser {
public:
    /// Gets the session, or nothing when the sign-in failed.
    using Done = std::function<void(const std::string* session)>;

    ChannelUser(std::string loginBase, std::filesystem::path dataDir, std::string channel);

    void signIn(Done done);
    const std::string& session() const { return session_; }
    void signOut() { session_.clear(); }
    /// Tells the server of a finished payment of an order; `done` gets whether it was taken.
    void reportPayment(const std::string& path, const std::string& orderId, std::function<void(bool)> done);
    const std::string& loginBase() const { return loginBase_; }

private:
    std::filesystem::path secretFile() const;
    void load();
    void store() const;

    std::string loginBase_;
    std::filesystem::path dataDir_;
    std::string channel_;
    std::string user_;
    std::string secret_;
    std::string session_;
    /// The target of the HTTP replies: they stop with it.
    engine::Ref<engine::Object> anchor_;
};

class StandInUcSdk : public platform::UcSdk {
public:
    StandInUcSdk(std::string loginBase, std::filesystem::path dataDir);

    void setLogoutCallback(Result callback) override { logout_ = std::move(callback); }
    void initSDK(const InitParams& params, Result callback) override;
    void login(Result callback) override;
    std::string getSid() const override { return user_.session(); }
    void logout() override;
    /// There is no dialog: leaving is confirmed at once.
    void exitSDK(Result callback) override;
    void submitExtendData(const std::string& type, const std::string& json) override;
    void pay(const PayParams& params, PayResult callback) override;

private:
    ChannelUser user_;
    Result logout_;
};

class StandInFramework : public platform::PluginFramework {
public:
    StandInFramework(std::string loginBase, std::filesystem::path dataDir);
    ~StandInFramework() override;

    void init(const Keys& keys) override;
    void loadAllPlugins() override;
    void unloadAllPlugins() override;
    platform::UserPlugin* userPlugin() override;
    platform::AnalyticsPlugin* analyticsPlugin() override;
    std::map<std::string, platform::IapPlugin*> iapPlugins() override;
    std::string channelId() const override { return "100001"; }

    class User;
    class Analytics;
    class Iap;

private:
    std::string loginBase_;
    std::filesystem::path dataDir_;
    std::unique_ptr<User> user_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<Iap> iap_;
};

/// The now-pay service: the order keys make a form body to be signed, and a signed order is paid at once by
/// sending it to the order's notice address.
class StandInNowPay : public platform::AppClient {
public:
    void setPreSign(const std::string& key, const std::string& value) override;
    std::string getPreMsg() override;
    void postNowSdk(const std::string& signedText) override;
    void showDialogX(const std::string& second, const std::string& first) override;

private:
    std::vector<std::pair<std::string, std::string>> order_;
    engine::Ref<engine::Object> anchor_ = engine::makeRef<engine::Object>();
};

}
