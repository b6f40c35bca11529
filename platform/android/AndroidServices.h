// The phone's device services and app client on top of the Java calls, and the start-up step that installs them
// with the game's answers to the wrapper's native methods.
#pragma once

#include "platform/AppClient.h"
#include "platform/Device.h"
#include "platform/JavaEvents.h"

#include <string>

namespace platform::android {

class AndroidDevice : public Device {
public:
    /// The sub channel is fixed when the app is built.
    explicit AndroidDevice(std::string subChannel);

    std::string subChannel() const override { return subChannel_; }
    std::string deviceType() const override;
    std::string deviceUID() const override;
    std::string deviceName() const override;
    std::string systemInfo() const override;
    void openURL(const std::string& address) override;
    void downloadPackage(const std::string& address) override;
    std::string packageProgress() const override;
    void storePurchase(const std::string& text) override;
    void playCgVideo() override;

private:
    std::string subChannel_;
};

class AndroidAppClient : public AppClient {
public:
    void setPreSign(const std::string& key, const std::string& value) override;
    std::string getPreMsg() override;
    void postNowSdk(const std::string& signedText) override;
    void switchAccount() override;
    void showDialogX(const std::string& second, const std::string& first) override;
    void exit() override;
};

/// Installs the device, the app client, the update folder that the Java side names and the native methods' events.
/// The renderer's init makes the application and launches it on its first call, and brings the textures and
/// shaders back on every later one, when the GL context was made anew.
void installAndroidServices(const std::string& subChannel, JavaEvents events);

}
