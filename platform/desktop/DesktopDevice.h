// The device services on a desktop: the computer's name and system, an identifier kept in the settings, and the
// browser for links.
#pragma once

#include "platform/Device.h"
#include "platform/desktop/Settings.h"

namespace desktop {

class DesktopDevice : public platform::Device {
public:
    /// Takes the identifier from the settings, or makes a random one and stores it there for the next run. Without
    /// a display, links are only logged.
    DesktopDevice(std::string subChannel, Settings& settings, bool canShowBrowser);

    std::string subChannel() const override { return subChannel_; }
    std::string deviceType() const override { return "desktop"; }
    std::string deviceUID() const override { return uid_; }
    std::string deviceName() const override;
    std::string systemInfo() const override;
    void openURL(const std::string& address) override;

private:
    std::string subChannel_;
    std::string uid_;
    bool canShowBrowser_;
};

/// 32 lower-case hexadecimal digits from the system's random source.
std::string makeDeviceId();

}
