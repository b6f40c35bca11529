/*
 * Keeps the channel switches and the three installed components, each in a function-local static
 * made on first use. The getters can therefore be called before a host has installed anything, and
 * they then reach the base class that does nothing.
 */
#include "platform/ChannelSdk.h"

#include "platform/AppClient.h"

namespace platform {
namespace {

// Each Component type gets its own static pointer, and the setters below never leave it null, so
// the getters can dereference it unchecked.
template <class Component>
std::unique_ptr<Component>& installed()
{
    static std::unique_ptr<Component> current = std::make_unique<Component>();
    return current;
}

ChannelSwitches& switches()
{
    static ChannelSwitches current;
    return current;
}

}

// Returns a copy; changing it has no effect until it is passed to setChannelSwitches, which
// replaces both switches at once.
ChannelSwitches channelSwitches()
{
    return switches();
}

void setChannelSwitches(ChannelSwitches value)
{
    switches() = value;
}

UcSdk& ucSdk()
{
    return *installed<UcSdk>();
}

PluginFramework& pluginFramework()
{
    return *installed<PluginFramework>();
}

AppClient& appClient()
{
    return *installed<AppClient>();
}

// Takes ownership and destroys the component installed before, so a reference obtained earlier
// from ucSdk() must not be used after this call. The other two setters work the same way.
void setUcSdk(std::unique_ptr<UcSdk> sdk)
{
    installed<UcSdk>() = sdk ? std::move(sdk) : std::make_unique<UcSdk>();
}

void setPluginFramework(std::unique_ptr<PluginFramework> framework)
{
    installed<PluginFramework>() = framework ? std::move(framework) : std::make_unique<PluginFramework>();
}

void setAppClient(std::unique_ptr<AppClient> client)
{
    installed<AppClient>() = client ? std::move(client) : std::make_unique<AppClient>();
}

}
