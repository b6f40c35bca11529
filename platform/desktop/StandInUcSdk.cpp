/*
 * Answers the game's UC calls through the callbacks it passes in, with a ChannelUser doing the
 * sign-in and the payment report. Initialising and leaving call back before they return; signing
 * in and paying call back from the ChannelUser's own callback.
 */
#include "engine/core/Log.h"
#include "platform/desktop/ChannelStandIns.h"

namespace desktop {
namespace {

constexpr int kSuccess = 0;
constexpr int kLoginFailed = -10;
constexpr int kPayFailed = -500;
constexpr int kExitConfirmed = -702;

}

StandInUcSdk::StandInUcSdk(std::string loginBase, std::filesystem::path dataDir)
    : user_(std::move(loginBase), std::move(dataDir), "uc")
{}

void StandInUcSdk::initSDK(const InitParams& /*params*/, Result callback)
{
    callback(kSuccess, "");
}

void StandInUcSdk::login(Result callback)
{
    user_.signIn([callback](const std::string* session) {
        callback(session ? kSuccess : kLoginFailed, session ? "" : "the channel sign-in failed");
    });
}

void StandInUcSdk::logout()
{
    user_.signOut();
    // logout takes no callback, so the result goes to the stored logout_, if one was set.
    if (logout_)
        logout_(kSuccess, "");
}

void StandInUcSdk::exitSDK(Result callback)
{
    callback(kExitConfirmed, "");
}

void StandInUcSdk::submitExtendData(const std::string& type, const std::string& /*json*/)
{
    engine::log("UC stand-in took the {} data", type);
}

void StandInUcSdk::pay(const PayParams& params, PayResult callback)
{
    // The amount and the order number are copied into the callback, as params is a reference that
    // may be gone by then.
    const float amount = params.amount;
    user_.reportPayment("ZLoginServer1/uc/payNotify.jsp", params.transactionNumber,
                        [callback, amount, order = params.transactionNumber](bool taken) {
                            callback(taken ? kSuccess : kPayFailed, "", amount, 0, order);
                        });
}

}
