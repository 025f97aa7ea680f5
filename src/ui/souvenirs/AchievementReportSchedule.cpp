/*
 * Decides what a visit does from one number: while it is below VISITS_COUNTED, signed-in visits
 * report at once and leave it unchanged, so the next one reports too.
 */
#include "ui/souvenirs/AchievementReportSchedule.h"

#include "platform/Clock.h"

namespace ombrix {

AchievementReportSchedule::Step AchievementReportSchedule::visit(bool isSignedIn)
{
    if (!isSignedIn) {
        ++_counter;
        return _counter == VISITS_BEFORE_SIGN_IN ? Step::SignIn : Step::Nothing;
    }
    if (_counter < VISITS_COUNTED)
        return Step::Report;
    const double now = Clock::instance().elapsed();
    if (now - _counter <= REPORT_INTERVAL)
        return Step::Nothing;
    _counter = now;
    return Step::Report;
}

}
