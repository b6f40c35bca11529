/*
 * Reads the wall clock once, in the constructor, and formats the stored fields on request, so an
 * object's time never advances by itself.
 */
#include "ZUtility/dormant/ZGetSysTime.h"

#include "engine/core/Clock.h"

#include <ctime>

engine::Ref<ZGetSysTime> ZGetSysTime::create()
{
    return engine::makeRef<ZGetSysTime>();
}

ZGetSysTime::ZGetSysTime()
{
    const std::time_t now = engine::wallClockMs() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: 124 and 2 become 2024 and 3.
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
    day = local.tm_mday;
    hour = local.tm_hour;
    minute = local.tm_min;
    second = local.tm_sec;
}

std::string ZGetSysTime::getHourAndMinTime() const
{
    return fmt::format("{:02}:{:02}", hour, minute);
}

std::string ZGetSysTime::getYearAndMonthTime() const
{
    return fmt::format("{}-{}-{}", year, month, day);
}
