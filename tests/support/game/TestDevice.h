// The device services in tests: fixed answers, and a record of the links that the game asked to open.
#pragma once

#include "platform/Device.h"

#include <string>
#include <vector>

namespace support {

class TestDevice : public platform::Device {
public:
    std::string channel = platform::kDefaultSubChannel;
    std::string type = "test-phone";
    std::string uid = "0123456789abcdef0123456789abcdef";
    std::string name = "test device";
    std::string system = "test system 1.0";
    std::vector<std::string> openedLinks;

    std::string subChannel() const override { return channel; }
    std::string deviceType() const override { return type; }
    std::string deviceUID() const override { return uid; }
    std::string deviceName() const override { return name; }
    std::string systemInfo() const override { return system; }
    void openURL(const std::string& address) override { openedLinks.push_back(address); }
};

}
