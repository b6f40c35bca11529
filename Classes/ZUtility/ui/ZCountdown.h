// Countdown texts: the time left split into hours, minutes and seconds as the screens show them.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

struct Countdown {
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;

    /// None of the three is above zero: the wait is over.
    bool isOver() const { return hours <= 0 && minutes <= 0 && seconds <= 0; }
};

/// Whole hours, the minutes and seconds left over, of a time in milliseconds.
Countdown countdownOf(int64_t ms);
/// "01:02:03" of a time in milliseconds; a time past zero shows zero.
std::string hoursMinutesSeconds(int64_t ms);
/// "02:05" of whole seconds, minutes not capped at an hour; a time past zero shows zero.
std::string minutesSeconds(int64_t seconds);

}
