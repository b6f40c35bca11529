// What the game asks of the device it runs on: what it is, which sub channel the build belongs to, and opening links.
#pragma once

#include <memory>
#include <string>

namespace platform {

/// Main thread only. Each host puts in its own.
class Device {
public:
    virtual ~Device() = default;

    /// The sales channel that this build belongs to, such as "uc".
    virtual std::string subChannel() const = 0;
    /// The kind of device, such as a phone model.
    virtual std::string deviceType() const = 0;
    /// An identifier that stays the same on this device from run to run.
    virtual std::string deviceUID() const = 0;
    virtual std::string deviceName() const = 0;
    /// The operating system and its version.
    virtual std::string systemInfo() const = 0;
    /// Opens a web address in the browser. Anything but an http or https address is refused with a log line.
    virtual void openURL(const std::string& address) = 0;

    /// Starts downloading a new application package. It is only stored, under a fixed name, never made executable
    /// and never run: installing it is the player's business. Anything but an http or https address is refused.
    virtual void downloadPackage(const std::string& address);
    /// The package download's progress as a decimal text of the fraction 0 to 1.
    virtual std::string packageProgress() const;
    /// Hands a purchase text to the store's payment; a device without a store logs and drops it.
    virtual void storePurchase(const std::string& text);
    /// Plays the opening video full screen, above the game. A device without a video player logs and does nothing.
    virtual void playCgVideo();
};

/// Where `downloadPackage` stores the package, below the writable folder.
inline constexpr const char* kPackageFileName = "downloaded-package.apk";

/// The sub channel of a build that was given none.
inline constexpr const char* kDefaultSubChannel = "uc";

/// The device that the host installed. Until then, one that knows nothing: empty texts, the default sub channel, and
/// links refused.
Device& device();

/// Installs the host's device; null puts back the one that knows nothing.
void setDevice(std::unique_ptr<Device> device);

/// True for an http or https address without spaces or control characters, the only kind `openURL` opens.
bool isWebAddress(const std::string& address);

}
