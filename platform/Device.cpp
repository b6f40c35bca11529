#include "platform/Device.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

class UnknownDevice : public Device {
public:
    std::string subChannel() const override { return kDefaultSubChannel; }
    std::string deviceType() const override { return {}; }
    std::string deviceUID() const override { return {}; }
    std::string deviceName() const override { return {}; }
    std::string systemInfo() const override { return {}; }
    void openURL(const std::string& address) override { engine::logError("no browser to open {}", address); }
};

std::unique_ptr<Device>& installed()
{
    static std::unique_ptr<Device> current = std::make_unique<UnknownDevice>();
    return current;
}

bool startsWithNoCase(const std::string& text, std::string_view prefix)
{
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

}

Device& device()
{
    return *installed();
}

void setDevice(std::unique_ptr<Device> device)
{
    installed() = device ? std::move(device) : std::make_unique<UnknownDevice>();
}

bool isWebAddress(const std::string& address)
{
    const bool plain = std::none_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f;
    });
    for (const std::string_view scheme : {"http://", "https://"})
        if (startsWithNoCase(address, scheme) && address.size() > scheme.size())
            return plain;
    return false;
}

}
