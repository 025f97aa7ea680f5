/*
 * Finds the first row of a table whose threshold the elapsed time has reached, and fills its
 * number into the translated text. The rows must therefore run from the longest time to the
 * shortest.
 */
#include "ui/common/TimeAgo.h"

#include "logic/presentation/TranslationManager.h"
#include "ui/common/ElapsedTime.h"

#include <cmath>

namespace ombrix {

namespace {

/// Counts the seconds in `unit`s, or without one shows `count`.
struct Wording {
    int fromSeconds;
    const char* textId;
    // Zero means that `count` is shown instead.
    int unit = 0;
    int count = 1;
};

constexpr Wording WORDINGS[] = {
    { .fromSeconds = 14 * SECONDS_PER_DAY, .textId = "OVER_NB_DAYS_AGO_LABEL", .count = 2 },
    { .fromSeconds = 36 * SECONDS_PER_HOUR, .textId = "NB_DAYS_AGO_LABEL", .unit = SECONDS_PER_DAY },
    { .fromSeconds = 23 * SECONDS_PER_HOUR, .textId = "NB_DAY_AGO_LABEL" },
    { .fromSeconds = 90 * SECONDS_PER_MINUTE + 1, .textId = "NB_HOURS_AGO_LABEL", .unit = SECONDS_PER_HOUR },
    { .fromSeconds = 59 * SECONDS_PER_MINUTE, .textId = "NB_HOUR_AGO_LABEL" },
    { .fromSeconds = 91, .textId = "NB_MINS_AGO_LABEL", .unit = SECONDS_PER_MINUTE },
};

}

std::string timeAgoText(double timestamp)
{
    // Whole seconds make the thresholds exact: 5400.7 becomes 5400 and is still one hour, while
    // 5401 / 3600 rounds to 2 hours.
    const double elapsed = std::trunc(secondsSince(timestamp));
    for (const auto& [fromSeconds, textId, unit, count] : WORDINGS) {
        if (elapsed >= fromSeconds)
            return TranslationManager::getText(textId, { { "nb", unit ? std::lround(elapsed / unit) : count } });
    }
    // Reached up to 90 seconds, and also for a timestamp in the future, whose elapsed time is
    // negative.
    return TranslationManager::getText("NB_MIN_AGO_LABEL", { { "nb", 1 } });
}

}
