#include "login/sdk/ZGameDevice.h"

#include "platform/Device.h"

std::string ZGameDevice::getSubChannel()
{
    return platform::device().subChannel();
}

std::string ZGameDevice::getDeviceType()
{
    return platform::device().deviceType();
}

std::string ZGameDevice::getDeviceUID()
{
    return platform::device().deviceUID();
}

std::string ZGameDevice::getDeviceName()
{
    return platform::device().deviceName();
}

std::string ZGameDevice::getDeviceSystemInfo()
{
    return platform::device().systemInfo();
}

void ZGameDevice::getDownloadApk(const std::string& address)
{
    platform::device().downloadPackage(address);
}

std::string ZGameDevice::getDownloadPer()
{
    return platform::device().packageProgress();
}

void ZGameDevice::openURL(const std::string& address)
{
    // Checked here as well, so that no device ever sees another kind of address.
    if (!platform::isWebAddress(address))
        return;
    platform::device().openURL(address);
}

void ZGameDevice::deleteAllDownFile() {}

void ZGameDevice::googlePlayPurchaseURL(const std::string& text)
{
    platform::device().storePurchase(text);
}
