/*
 * Passes a share request to the framework's share plug-in and hands the answer back through a
 * stored callback. The object is registered as the plug-in's listener for as long as it lives, so
 * a reply arrives at onShareResult, which calls the callback given to share last.
 */
#include "login/sdk/ZShare.h"

#include "engine/core/Log.h"

#include <array>

ZShare* ZShare::getInstance()
{
    if (!instance_)
        instance_ = std::make_unique<ZShare>();
    return instance_.get();
}

void ZShare::purge()
{
    instance_.reset();
}

ZShare::ZShare()
{
    if (auto* plugin = platform::pluginFramework().sharePlugin())
        plugin->setResultListener(this);
}

ZShare::~ZShare()
{
    if (auto* plugin = platform::pluginFramework().sharePlugin())
        plugin->setResultListener(nullptr);
}

void ZShare::share(const platform::Record& info, Result result)
{
    // Stored before the plug-in is called, so that an answer given from inside share already finds
    // the new callback.
    result_ = std::move(result);
    if (auto* plugin = platform::pluginFramework().sharePlugin())
        plugin->share(info);
}

void ZShare::onShareResult(int code, const std::string& /*message*/)
{
    static constexpr std::array<const char*, 4> kLines{
        "kShareSuccess====", "kShareFail====", "kShareCancel====", "kShareNetworkError===="};
    // The code indexes kLines, so anything outside 0 to 3 is dropped without a log line or a
    // callback.
    if (code < 0 || code >= static_cast<int>(kLines.size()))
        return;
    engine::log("{}", kLines[static_cast<size_t>(code)]);
    const int32_t result = code;
    if (result_)
        result_(&result);
}
