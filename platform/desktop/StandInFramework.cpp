/*
 * Plays the plug-in framework's part with a user, an analytics and a payment plug-in, which exist
 * from loadAllPlugins until unloadAllPlugins. Sign-in and payments run through one ChannelUser,
 * which the user plug-in holds and the payment plug-in borrows. User events go through
 * postToMainThread to the action listener, while a payment result goes straight from the report's
 * callback to the result listener.
 */
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "platform/desktop/ChannelStandIns.h"

#include <set>

namespace desktop {
namespace {

// The user plug-in's event codes and the payment plug-in's result codes of the framework.
constexpr int kInitSuccess = 0;
constexpr int kLoginSuccess = 2;
constexpr int kLoginFail = 5;
constexpr int kLogoutSuccess = 7;
constexpr int kExitPage = 12;
// Zero is also kInitSuccess; the two do not mix, as this one goes to onPayResult and that one to
// onActionResult.
constexpr int kPaySuccess = 0;
constexpr int kPayFail = 1;

}

class StandInFramework::User : public platform::UserPlugin {
public:
    User(std::string loginBase, std::filesystem::path dataDir)
        : user(std::move(loginBase), std::move(dataDir), "anysdk")
    {}

    void setActionListener(platform::UserActionListener* l) override
    {
        listener = l;
        // The framework reports its start once someone listens.
        if (listener)
            tell(kInitSuccess, "");
    }
    void login() override
    {
        // A null session means that the sign-in failed, and the event then carries a message.
        user.signIn([this](const std::string* session) {
            tell(session ? kLoginSuccess : kLoginFail, session ? "" : "the channel sign-in failed");
        });
    }
    // A non-empty session is what counts as signed in, and the same string serves as the user's
    // id.
    bool isLogined() const override { return !user.session().empty(); }
    std::string getUserID() const override { return user.session(); }
    bool isFunctionSupported(const std::string& name) const override
    {
        // callFunction acts on "logout", "accountSwitch" and "exit"; the other names here are
        // accepted without effect.
        static const std::set<std::string> supported{"logout",        "exit",        "pause",       "destroy",
                                                     "enterPlatform", "showToolBar", "hideToolBar", "accountSwitch"};
        return supported.contains(name);
    }
    void callFunction(const std::string& name) override
    {
        if (name == "logout" || name == "accountSwitch") {
            user.signOut();
            tell(kLogoutSuccess, "");
        } else if (name == "exit") {
            tell(kExitPage, "");
        }
    }
    void callFunction(const std::string& name, int parameter) override
    {
        engine::log("framework stand-in: {} {}", name, parameter);
    }

    // The listener is looked up when the posted task runs, not when it is posted, so an event goes
    // to whoever listens by then and is dropped after setActionListener(nullptr).
    void tell(int code, std::string message)
    {
        engine::postToMainThread([this, code, message = std::move(message)] {
            if (listener)
                listener->onActionResult(this, code, message);
        });
    }

    // Public because Iap reports its payments through it.
    ChannelUser user;
    platform::UserActionListener* listener = nullptr;
};

/// Keeps no data: it only writes the names of the events to the log.
class StandInFramework::Analytics : public platform::AnalyticsPlugin {
public:
    void setDebugMode(bool) override {}
    void startSession() override { engine::log("analytics: session started"); }
    void stopSession() override { engine::log("analytics: session stopped"); }
    void setSessionContinueMillis(long) override {}
    void setCaptureUncaughtException(bool) override {}
    void logError(const std::string& id, const std::string&) override { engine::log("analytics: error {}", id); }
    void logEvent(const std::string& id, const platform::Record*) override { engine::log("analytics: {}", id); }
    void logTimedEventBegin(const std::string& id) override { engine::log("analytics: {} begins", id); }
    void logTimedEventEnd(const std::string& id) override { engine::log("analytics: {} ends", id); }
    bool isFunctionSupported(const std::string&) const override { return true; }
    void callFunction(const std::string& name, const platform::Record&) override { engine::log("analytics: {}", name); }
    void callFunction(const std::string& name, const std::string&) override { engine::log("analytics: {}", name); }
};

/// Pays the game's order at once and tells the server, which credits it.
class StandInFramework::Iap : public platform::IapPlugin {
public:
    explicit Iap(User& user) : user_(user) {}

    void setDebugMode(bool) override {}
    void setResultListener(platform::PayResultListener* l) override { listener_ = l; }
    void payForProduct(const platform::Record& product) override
    {
        // The order number travels in the "EXT" field; a product without one is reported with an
        // empty order.
        const auto order = product.find("EXT");
        // Kept after the call because getOrderId builds its answer from it: order "42" gives
        // "standin-42".
        orderId_ = order == product.end() ? std::string() : order->second;
        user_.user.reportPayment("ZLoginServer1/anysdk/payNotify.jsp", orderId_, [this](bool taken) {
            if (listener_)
                listener_->onPayResult(taken ? kPaySuccess : kPayFail, "", {});
        });
    }
    std::string getOrderId() const override { return "standin-" + orderId_; }
    void resetPayState() override {}

private:
    User& user_;
    platform::PayResultListener* listener_ = nullptr;
    std::string orderId_;
};

StandInFramework::StandInFramework(std::string loginBase, std::filesystem::path dataDir)
    : loginBase_(std::move(loginBase)), dataDir_(std::move(dataDir))
{}

// Defined here, where User, Analytics and Iap are complete, since destroying the owned plug-ins
// needs their full types.
StandInFramework::~StandInFramework() = default;

void StandInFramework::init(const Keys& /*keys*/) {}

void StandInFramework::loadAllPlugins()
{
    // A repeated call keeps the plug-ins, so pointers handed out earlier stay valid.
    if (user_)
        return;
    user_ = std::make_unique<User>(loginBase_, dataDir_);
    analytics_ = std::make_unique<Analytics>();
    iap_ = std::make_unique<Iap>(*user_);
}

void StandInFramework::unloadAllPlugins()
{
    // The payment plug-in goes first because it holds a reference to the user plug-in.
    iap_.reset();
    analytics_.reset();
    user_.reset();
}

platform::UserPlugin* StandInFramework::userPlugin()
{
    return user_.get();
}

platform::AnalyticsPlugin* StandInFramework::analyticsPlugin()
{
    return analytics_.get();
}

std::map<std::string, platform::IapPlugin*> StandInFramework::iapPlugins()
{
    if (!iap_)
        return {};
    // The map holds a bare pointer; iap_ keeps the ownership, so the pointer is good until
    // unloadAllPlugins.
    return {{"standin", iap_.get()}};
}

}
