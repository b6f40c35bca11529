/*
 * Starts the UC SDK and turns its reports into changes of the shared UCSdk state. Callbacks handed
 * to the SDK here are wrapped to run on the main thread, so the static fields need no lock. A
 * failed start repeats itself up to a limit. A successful login stores the session id, shows the
 * floating button and passes on to the account manager; a logout forgets the session and may lead
 * back to the login scene.
 */
#include "login/sdk/ZUCSdk.h"

#include "ZData/timer/ZTimerManager.h"
#include "ZUtility/ZUtility.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "login/account/ZAccountManager.h"
#include "platform/ChannelSdk.h"

#include <nlohmann/json.hpp>

namespace {

// Wraps a plain callback for the SDK. The posted task holds its own copy of the message, because
// the SDK's reference need not outlive the call that delivered it.
platform::UcSdk::Result onMainThread(void (*callback)(int, const std::string&))
{
    return [callback](int code, const std::string& message) {
        engine::postToMainThread([callback, code, message] { callback(code, message); });
    };
}

}

// s_cpid and s_gameid are left as they are, so the identity set for the channel survives a reset.
void UCSdk::reset()
{
    s_loglevel = 2;
    s_orientation = 0;
    s_loginUISwitch = 0;
    s_debugMode = false;
    s_serverid = 0;
    s_servername = "测试服";
    s_enablePayHistory = true;
    s_enableLogout = true;
    s_inited = false;
    s_initRetryTimes = 0;
    s_logined = false;
    s_sid.clear();
}

// Takes the settings as they stand at the moment of the call, so they have to be set before it. A
// retry from init_callback reads them afresh.
void UCSdkCallback::initSdk()
{
    platform::UcSdk::InitParams params;
    params.debugMode = UCSdk::s_debugMode;
    params.logLevel = UCSdk::s_loglevel;
    params.cpId = UCSdk::s_cpid;
    params.gameId = UCSdk::s_gameid;
    params.serverId = UCSdk::s_serverid;
    params.serverName = UCSdk::s_servername;
    params.enablePayHistory = UCSdk::s_enablePayHistory;
    params.enableLogout = UCSdk::s_enableLogout;
    platform::ucSdk().initSDK(params, onMainThread(&UCSdkCallback::init_callback));
}

void UCSdkCallback::init_callback(int code, const std::string& message)
{
    if (code == 0) {
        UCSdk::s_inited = true;
        engine::log("init succeeded");
        return;
    }
    engine::logError("Failed initing UC game sdk, code={}, msg={}", code, message);
    // Counts before comparing: with a limit of 9, failures 1 to 9 each start another attempt and
    // the tenth gives up, which makes ten attempts at most until the counter is reset.
    if (++UCSdk::s_initRetryTimes <= UCSdk::kMaxInitRetries) {
        engine::log("retry initing sdk...");
        initSdk();
    }
}

void UCSdkCallback::login_callback(int code, const std::string& message)
{
    engine::log("received login_callback: code={}, msg={}", code, message);
    if (code == 0) {
        UCSdk::s_logined = true;
        // The id comes from the SDK, not from the message, and is stored before
        // preDownloadLoginHttp runs, so that whatever reads s_sid from then on finds the new
        // session.
        UCSdk::s_sid = platform::ucSdk().getSid();
        // The session id is a credential: the log only says that one arrived.
        engine::log("login succeeded: sid={}", UCSdk::s_sid.empty() ? "(none)" : "(received)");
        platform::ucSdk().createFloatButton(onMainThread(&UCSdkCallback::floatMenu_callback));
        platform::ucSdk().showFloatButton(100.0f, 30.0f, true);
        ZAccountManager::instance()->preDownloadLoginHttp();
    } else if (code == kLoginUiExit) {
        // Leaving the login window is no error: the login state stays as it was.
        engine::log("login UI exit, back to game UI");
    } else {
        engine::logError("Failed login, code={}, msg={}", code, message);
    }
}

// A non-zero code changes nothing, so the user still counts as logged in. On success the session
// is forgotten in either case, but the button and the scene change only when s_enableLogout is
// set.
void UCSdkCallback::logout_callback(int code, const std::string& message)
{
    if (code != 0) {
        engine::logError("unknown error: code={}, msg={}", code, message);
        return;
    }
    UCSdk::s_logined = false;
    UCSdk::s_sid.clear();
    if (UCSdk::s_enableLogout) {
        platform::ucSdk().destroyFloatButton();
        ZTimerManager::changeToLoginScene();
    }
}

void UCSdkCallback::exit_callback(int code, const std::string& message)
{
    engine::log("received exit_callback: code={}, msg={}", code, message);
    // kExitCancelled and any other code fall through, and the game goes on.
    if (code == kExitConfirmed)
        ZUtility::exitGame();
}

void UCSdkCallback::floatMenu_callback(int code, const std::string& message)
{
    engine::log("received floatMenu_callback: code={}, msg={}", code, message);
    if (code == kFloatMenuOpened)
        engine::log("user opened the SDK UI");
    else if (code == kFloatMenuClosed)
        engine::log("user closed the SDK UI, backed to game UI");
}

void UCSdkCallback::pay_callback(int code, const std::string& /*message*/, float /*amount*/, int /*payType*/,
                                 const std::string& /*order*/)
{
    // The game learns of a payment from the game server's pushes alone.
    engine::log("received order_callback: code={}", code);
}

// sid is an output: a name that does not match leaves the caller's text untouched.
void UCSdkCallback::gameUserLogin_callback(const std::string& userName, std::string& sid)
{
    if (userName == "ucgamesdk")
        sid = "ucgamesdk-sample-session";
}

void UCSdkCallback::userCenter_callback(int code, const std::string& message)
{
    engine::log("received userCenter_callback: code={}, msg={}", code, message);
}

void UCSdkCallback::uPointCharge_callback(int code, const std::string& message)
{
    engine::log("received uPointCharge_callback: code={}, msg={}", code, message);
}

void UCSdkCallback::enterUI_callback(int code, const std::string& message)
{
    engine::log("received enterUI_callback: code={}, msg={}", code, message);
}

void UCSdkCallback::isUCVip_callback(int code, bool isVip)
{
    // A failed query keeps the last known value instead of clearing it.
    if (code == 0)
        s_isUCVip = isVip;
}

void UCSdkCallback::getUCVipInfo_callback(int code, const std::string& json)
{
    // With exceptions switched off, malformed text gives a discarded value. That is no object, so
    // the check below drops it together with failed replies.
    const auto info = nlohmann::json::parse(json, nullptr, false);
    if (code != 0 || !info.is_object())
        return;
    engine::log("UC VIP status={} grade={} validFrom={} validTo={}", info.value("status", 0), info.value("grade", 0),
                info.value("validFrom", std::string()), info.value("validTo", std::string()));
    if (const auto list = info.find("privilegeList"); list != info.end() && list->is_array()) {
        for (const auto& entry : *list)
            if (entry.is_object())
                engine::log("UC VIP privilege pId={} enjoy={}", entry.value("pId", 0), entry.value("enjoy", 0));
    }
}
