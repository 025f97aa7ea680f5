/*
 * Reads the processor clock of the process or the calling thread in milliseconds: 1 s and 500,000
 * ns give 1000.5.
 */
#include "platform/ProcessorTime.h"

#include <ctime>

namespace ombrix {

double ProcessorTime::now(Spender spender)
{
    timespec time {};
    ::clock_gettime(spender == Spender::ThisThread ? CLOCK_THREAD_CPUTIME_ID : CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1'000'000;
}

}
