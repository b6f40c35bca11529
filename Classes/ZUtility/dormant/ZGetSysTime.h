// The local date and time at the moment it is made. Nothing uses it.
#pragma once

#include "engine/core/Object.h"

#include <string>

class ZGetSysTime : public engine::Object {
public:
    static engine::Ref<ZGetSysTime> create();
    ZGetSysTime();

    /// "09:05".
    std::string getHourAndMinTime() const;
    /// "2024-3-7".
    std::string getYearAndMonthTime() const;

    int year = 0;
    /// 1 to 12.
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};
