/*
 * Real time for the app: the steady clock drives elapsed time and waiting, the system clock the
 * calendar.
 */
#include "platform/Clock.h"

#include <ctime>
#include <thread>

namespace ombrix {

using Milliseconds = std::chrono::duration<double, std::milli>;

double SystemClock::elapsed() const
{
    return Milliseconds(std::chrono::steady_clock::now() - _start).count();
}

double SystemClock::now() const
{
    return Milliseconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemClock::timezoneOffset(double time) const
{
    const auto seconds = static_cast<std::time_t>(time / 1000);
    std::tm local {};
    localtime_r(&seconds, &local);
    // tm_gmtoff counts seconds east of UTC: 3600 gives -60.
    return static_cast<int>(-local.tm_gmtoff / 60);
}

void SystemClock::waitUntil(double time)
{
    // For a time already past, the duration is negative and the sleep returns at once.
    std::this_thread::sleep_for(Milliseconds(time - elapsed()));
}

}
