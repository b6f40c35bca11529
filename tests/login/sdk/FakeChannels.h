// Channel components that record what the game asks of them and answer as the test says.
#pragma once

#include "platform/ChannelSdk.h"

#include <string>
#include <vector>

namespace logintest {

// Doubles for the channel interfaces that reach no outside service: calls leave their trace in
// public counters, lists and last-argument fields, and answers come from public fields or fixed
// values. The UC double answers initialisation and login inside the call itself, while the
// callbacks given to the float button, the exit and the payment are dropped. The framework double
// owns the analytics, user and purchase doubles by value and lends out raw pointers to them, but
// only between loading and unloading. Set the answer fields before the game code runs and read the
// traces afterwards.
class RecordingUcSdk : public platform::UcSdk {
public:
    int initCalls = 0;
    int loginCalls = 0;
    /// The code that each initialisation reports at once.
    int initCode = 0;
    std::string sid = "uc-session-77";
    std::vector<std::string> calls;
    PayParams lastPay;
    std::string submittedType;
    std::string submittedJson;
    // Nothing in this class calls it; a test that wants to play a logout started by the channel
    // has to invoke it.
    Result logoutCallback;

    void setLogoutCallback(Result callback) override { logoutCallback = std::move(callback); }
    void initSDK(const InitParams&, Result callback) override
    {
        ++initCalls;
        // The callback runs before initSDK returns, so the caller must cope with being re-entered.
        // The count is raised first and already includes this call when the callback looks at it.
        callback(initCode, "init");
    }
    void login(Result callback) override
    {
        ++loginCalls;
        // Login reports code 0 whatever initCode says. The session id is not part of the answer;
        // the caller fetches it through getSid().
        callback(0, "ok");
    }
    std::string getSid() const override { return sid; }
    void createFloatButton(Result) override { calls.push_back("createFloatButton"); }
    void showFloatButton(float x, float y, bool visible) override
    {
        // The casts cut the fraction off instead of rounding: 12.9 and 3.2 with visible set are
        // recorded as "showFloatButton 12 3 visible". A hidden button gets no third word.
        calls.push_back("showFloatButton " + std::to_string(static_cast<int>(x)) + " " +
                        std::to_string(static_cast<int>(y)) + (visible ? " visible" : ""));
    }
    void destroyFloatButton() override { calls.push_back("destroyFloatButton"); }
    void exitSDK(Result) override { calls.push_back("exitSDK"); }
    void submitExtendData(const std::string& type, const std::string& json) override
    {
        submittedType = type;
        submittedJson = json;
    }
    void pay(const PayParams& params, PayResult) override
    {
        calls.push_back("pay");
        // Only the latest parameters are kept, so after two payments calls holds "pay" twice but
        // lastPay shows the second one alone.
        lastPay = params;
    }
};

class RecordingAnalytics : public platform::AnalyticsPlugin {
public:
    std::vector<std::string> calls;
    std::vector<platform::Record> records;

    void setDebugMode(bool) override {}
    void startSession() override { calls.push_back("startSession"); }
    void stopSession() override { calls.push_back("stopSession"); }
    void setSessionContinueMillis(long millis) override { calls.push_back("continue " + std::to_string(millis)); }
    void setCaptureUncaughtException(bool) override { calls.push_back("capture"); }
    void logError(const std::string& id, const std::string& message) override
    {
        calls.push_back("error " + id + " " + message);
    }
    // Keeps the id and ignores the record, so a test cannot check an event's details here.
    void logEvent(const std::string& id, const platform::Record*) override { calls.push_back("event " + id); }
    void logTimedEventBegin(const std::string& id) override { calls.push_back("begin " + id); }
    void logTimedEventEnd(const std::string& id) override { calls.push_back("end " + id); }
    bool isFunctionSupported(const std::string&) const override { return true; }
    void callFunction(const std::string& name, const platform::Record& record) override
    {
        calls.push_back(name);
        // Grows only in this overload, while calls grows in nearly every method. The same index
        // therefore need not mean the same call in both lists.
        records.push_back(record);
    }
    void callFunction(const std::string& name, const std::string& parameter) override
    {
        calls.push_back(name + " " + parameter);
    }
};

class RecordingIap : public platform::IapPlugin {
public:
    int payments = 0;
    int resets = 0;
    platform::Record lastProduct;
    platform::PayResultListener* listener = nullptr;

    void setDebugMode(bool) override {}
    // Stored without ownership and never called from here; a test reports a payment result by
    // calling the listener itself.
    void setResultListener(platform::PayResultListener* l) override { listener = l; }
    void payForProduct(const platform::Record& product) override
    {
        ++payments;
        lastProduct = product;
    }
    std::string getOrderId() const override { return "channel-order-5"; }
    void resetPayState() override { ++resets; }
};

class RecordingUser : public platform::UserPlugin {
public:
    bool logined = true;
    std::vector<std::string> calls;
    platform::UserActionListener* listener = nullptr;

    void setActionListener(platform::UserActionListener* l) override { listener = l; }
    void login() override { calls.push_back("login"); }
    bool isLogined() const override { return logined; }
    std::string getUserID() const override { return "framework-user"; }
    // Claims every function but "exit", which lets a test reach the path for a channel without an
    // exit dialogue of its own.
    bool isFunctionSupported(const std::string& name) const override { return name != "exit"; }
    void callFunction(const std::string& name) override { calls.push_back(name); }
    void callFunction(const std::string& name, int parameter) override
    {
        calls.push_back(name + " " + std::to_string(parameter));
    }
};

class RecordingFramework : public platform::PluginFramework {
public:
    RecordingAnalytics analytics;
    RecordingUser user;
    // Starts with one purchase plugin. Resize it before the game asks for the plugins:
    // iapPlugins() hands out addresses of the elements, and a reallocation would leave those
    // dangling.
    std::vector<RecordingIap> iaps = std::vector<RecordingIap>(1);
    bool loaded = false;
    Keys keys;

    void init(const Keys& k) override { keys = k; }
    void loadAllPlugins() override { loaded = true; }
    void unloadAllPlugins() override { loaded = false; }
    // Null before loading and again after unloading. The double itself lives on, so its recorded
    // calls can still be read once the plugins are unloaded.
    platform::UserPlugin* userPlugin() override { return loaded ? &user : nullptr; }
    platform::AnalyticsPlugin* analyticsPlugin() override { return loaded ? &analytics : nullptr; }
    std::map<std::string, platform::IapPlugin*> iapPlugins() override
    {
        std::map<std::string, platform::IapPlugin*> plugins;
        // The loaded flag sits in the loop condition, so an unloaded framework yields an empty
        // map. Two elements give the keys "iap0" and "iap1".
        for (size_t i = 0; loaded && i < iaps.size(); ++i)
            plugins["iap" + std::to_string(i)] = &iaps[i];
        return plugins;
    }
    std::string channelId() const override { return "160136"; }
};

}
