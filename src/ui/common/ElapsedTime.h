#pragma once

#include "logic/presentation/UIUtils.h"

namespace ombrix {

inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int SECONDS_PER_HOUR = 60 * SECONDS_PER_MINUTE;
inline constexpr int SECONDS_PER_DAY = 24 * SECONDS_PER_HOUR;

/// From a time in seconds since the epoch to the device's present whole second.
inline double secondsSince(double timestamp)
{
    return static_cast<double>(UIUtils::getTodayTimestamp()) - timestamp;
}

}
