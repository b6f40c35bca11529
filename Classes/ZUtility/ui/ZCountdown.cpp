/*
 * Splits a time by integer division and pads the parts to two digits.
 */
#include "ZUtility/ui/ZCountdown.h"

#include <fmt/format.h>

#include <algorithm>

namespace ui {

Countdown countdownOf(int64_t ms)
{
    const int64_t hours = ms / 3600000;
    // 3723000 ms gives 3723 s: 1 hour, (3723 - 3600) / 60 = 2 minutes, 3723 % 60 = 3 seconds.
    return {hours, (ms / 1000 - hours * 3600) / 60, ms / 1000 % 60};
}

std::string hoursMinutesSeconds(int64_t ms)
{
    const Countdown left = countdownOf(std::max<int64_t>(ms, 0));
    return fmt::format("{:02}:{:02}:{:02}", left.hours, left.minutes, left.seconds);
}

std::string minutesSeconds(int64_t seconds)
{
    seconds = std::max<int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}
