#include "platform/ChannelSdk.h"

namespace platform {
namespace {

std::unique_ptr<UcSdk>& installedUc()
{
    static std::unique_ptr<UcSdk> current = std::make_unique<UcSdk>();
    return current;
}

std::unique_ptr<PluginFramework>& installedFramework()
{
    static std::unique_ptr<PluginFramework> current = std::make_unique<PluginFramework>();
    return current;
}

}

UcSdk& ucSdk()
{
    return *installedUc();
}

PluginFramework& pluginFramework()
{
    return *installedFramework();
}

void setUcSdk(std::unique_ptr<UcSdk> sdk)
{
    installedUc() = sdk ? std::move(sdk) : std::make_unique<UcSdk>();
}

void setPluginFramework(std::unique_ptr<PluginFramework> framework)
{
    installedFramework() = framework ? std::move(framework) : std::make_unique<PluginFramework>();
}

}

#include "platform/AppClient.h"

namespace platform {
namespace {

std::unique_ptr<AppClient>& installedClient()
{
    static std::unique_ptr<AppClient> current = std::make_unique<AppClient>();
    return current;
}

}

AppClient& appClient()
{
    return *installedClient();
}

void setAppClient(std::unique_ptr<AppClient> client)
{
    installedClient() = client ? std::move(client) : std::make_unique<AppClient>();
}

}
