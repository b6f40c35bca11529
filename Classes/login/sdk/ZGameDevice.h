// The device operations that the game adds to the application: the build's sub channel, the device's texts for the
// login server, the package download, the browser and the store purchase. Each host supplies them through its
// platform device; on the phone that device asks the Java side.
#pragma once

#include <array>
#include <string>
#include <string_view>

/// The sub channels that the game knows. Only "uc" (UC login and payment), "ab" (own accounts under the framework),
/// "ky" (the channel facade's login), "XianZai" (now-pay) and "GooglePlay" (the store) behave differently; every
/// other one is a plain own-account channel.
inline constexpr std::array<std::string_view, 12> kSubChannels{
    "AppStore", "XianZai", "i4", "itools", "uc", "dl", "mmy", "wdj", "ab", "ky", "tc", "GooglePlay"};

/// Main thread only.
class ZGameDevice {
public:
    /// Fixed when the app is built ("uc" unless the build names another); never asked from the Java side.
    static std::string getSubChannel();
    static std::string getDeviceType();
    static std::string getDeviceUID();
    static std::string getDeviceName();
    static std::string getDeviceSystemInfo();
    /// Downloads a new package. It is stored only, never run.
    static void getDownloadApk(const std::string& address);
    /// The package download's progress, a decimal text of the fraction 0 to 1.
    static std::string getDownloadPer();
    /// Opens an http or https address in the browser; anything else is refused.
    static void openURL(const std::string& address);
    /// Does nothing.
    static void deleteAllDownFile();
    static void googlePlayPurchaseURL(const std::string& text);
};
