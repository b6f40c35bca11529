// The services of the app's client that the game calls by name: the now-pay order and its payment screen, an
// account switch, a message dialog and the exit. On the phone they are static methods of the Java client class; a
// host without them installs its own, or none, in which case each call does nothing and a text result is empty.
#pragma once

#include <memory>
#include <string>

namespace platform {

class AppClient {
public:
    virtual ~AppClient() = default;

    /// One key of the now-pay order.
    virtual void setPreSign(const std::string& /*key*/, const std::string& /*value*/) {}
    /// The order text to be signed, made from the keys set so far.
    virtual std::string getPreMsg() { return {}; }
    /// Starts the now-pay payment with the signed order.
    virtual void postNowSdk(const std::string& /*signedText*/) {}
    virtual void switchAccount() {}
    /// The second text first, as the Java side takes them.
    virtual void showDialogX(const std::string& /*second*/, const std::string& /*first*/) {}
    virtual void exit() {}
};

AppClient& appClient();
/// Null puts back the one that does nothing.
void setAppClient(std::unique_ptr<AppClient> client);

}
