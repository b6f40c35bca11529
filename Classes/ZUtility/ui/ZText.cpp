#include "ZUtility/ui/ZText.h"

#include "ZUtility/caches/ZStringManager.h"
#include "engine/core/Log.h"

namespace ui {

std::string text(std::string_view key)
{
    return ZStringManager::instance()->getStr(key);
}

std::string formatArgs(std::string_view pattern, fmt::printf_args args)
{
    try {
        return fmt::vsprintf(pattern, args);
    } catch (const fmt::format_error& error) {
        engine::logError("text \"{}\" does not fit its arguments: {}", pattern, error.what());
        return std::string(pattern);
    }
}

}
