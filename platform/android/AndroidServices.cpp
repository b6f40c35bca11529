#include "platform/android/AndroidServices.h"

#include "engine/file/Files.h"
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

void installAndroidServices(const std::string& subChannel, JavaEvents events)
{
    setDevice(std::make_unique<AndroidDevice>(subChannel));
    setAppClient(std::make_unique<AndroidAppClient>());
    engine::files::setUpdateResPath(getUpdateResPathJNI());
    setJavaEvents(std::move(events));
}

}
