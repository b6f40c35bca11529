/*
 * Answers questions about the computer and opens links through SDL. The constructor settles the
 * identifier once, so it stays the same for the object's whole life, while the name and the system
 * are asked for at each call and have a plain fallback when the system call fails.
 */
#include "platform/desktop/DesktopDevice.h"

#include "engine/core/Log.h"
#include "platform/desktop/Config.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <random>

namespace desktop {
namespace {

bool isDeviceId(const std::string& text)
{
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}

std::string makeDeviceId()
{
    std::random_device source;
    std::string id;
    // Each of the four values is padded to eight digits, which gives the 32 that isDeviceId
    // demands. Without the padding a small value would shorten the identifier, and the next run
    // would replace it.
    for (int part = 0; part < 4; ++part)
        id += fmt::format("{:08x}", source());
    return id;
}

DesktopDevice::DesktopDevice(std::string subChannel, Settings& settings, bool canShowBrowser)
    : subChannel_(std::move(subChannel)), canShowBrowser_(canShowBrowser)
{
    uid_ = settings.get(key::kDeviceId).value_or("");
    if (!isDeviceId(uid_)) {
        uid_ = makeDeviceId();
        settings.set(key::kDeviceId, uid_);
    }
}

std::string DesktopDevice::deviceName() const
{
    // gethostname need not end a shortened name with a zero byte, so the last byte of the zeroed
    // buffer is kept out of its reach.
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return "desktop";
    return name;
}

std::string DesktopDevice::systemInfo() const
{
    utsname system{};
    if (uname(&system) != 0)
        return SDL_GetPlatform();
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

void DesktopDevice::openURL(const std::string& address)
{
    // This check comes first, so a refused address is logged as an error even without a display.
    if (!platform::isWebAddress(address)) {
        engine::logError("not opening {:?}: only http and https addresses are opened", address);
        return;
    }
    if (!canShowBrowser_) {
        engine::log("would open {} in the browser", address);
        return;
    }
    if (SDL_OpenURL(address.c_str()) != 0)
        engine::logError("cannot open {} ({})", address, SDL_GetError());
}

}
