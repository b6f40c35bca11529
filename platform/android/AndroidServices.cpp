#include "platform/android/AndroidServices.h"

#include "engine/file/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "platform/Application.h"
#include "platform/android/JniCalls.h"

namespace platform::android {

AndroidDevice::AndroidDevice(std::string subChannel) : subChannel_(std::move(subChannel)) {}

std::string AndroidDevice::deviceType() const
{
    return getDeviceTypeJNI();
}

std::string AndroidDevice::deviceUID() const
{
    return getDeviceUIDJNI();
}

std::string AndroidDevice::deviceName() const
{
    return getDeviceNameJNI();
}

std::string AndroidDevice::systemInfo() const
{
    return getDeviceSystemInfoJNI();
}

void AndroidDevice::openURL(const std::string& address)
{
    openURLJNI(address);
}

void AndroidDevice::downloadPackage(const std::string& address)
{
    updateGameApkJNI(address);
}

std::string AndroidDevice::packageProgress() const
{
    return getDownloadnPerJNI();
}

void AndroidDevice::storePurchase(const std::string& text)
{
    googlePlayPurchaseJNI(text);
}

void AndroidDevice::playCgVideo()
{
    playCgVideoJNI();
}

void AndroidAppClient::setPreSign(const std::string& key, const std::string& value)
{
    setPreSignJNI(key, value);
}

std::string AndroidAppClient::getPreMsg()
{
    return getPreMsgJNI();
}

void AndroidAppClient::postNowSdk(const std::string& signedText)
{
    postNowSdkJNI(signedText);
}

void AndroidAppClient::switchAccount()
{
    switchAccountJNI();
}

void AndroidAppClient::showDialogX(const std::string& second, const std::string& first)
{
    showDialogXJNI(second, first);
}

void AndroidAppClient::exit()
{
    exitJNI();
}

namespace {

void rendererInit(int width, int height)
{
    static std::unique_ptr<Application> application;
    auto& director = engine::Director::instance();
    if (!application) {
        director.setFrameSize({static_cast<float>(width), static_cast<float>(height)});
        application = createApplication({});
        if (!application->launched())
            application.reset();
        return;
    }
    if (auto* renderer = director.renderer())
        renderer->reloadAll();
}

}

void installAndroidServices(const std::string& subChannel, JavaEvents events)
{
    events.rendererInit = rendererInit;
    setDevice(std::make_unique<AndroidDevice>(subChannel));
    setAppClient(std::make_unique<AndroidAppClient>());
    engine::files::setUpdateResPath(getUpdateResPathJNI());
    setJavaEvents(std::move(events));
}

}
