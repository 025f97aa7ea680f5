#include "ui/common/TimeAgo.h"

#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"

#include <cmath>

namespace ombrix {

namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

/// Counts the seconds in `unit`s, or without one shows `count`.
struct Wording {
    int fromSeconds;
    const char* textId;
    int unit = 0;
    int count = 1;
};

constexpr Wording WORDINGS[] = {
    { .fromSeconds = 14 * DAY, .textId = "OVER_NB_DAYS_AGO_LABEL", .count = 2 },
    { .fromSeconds = 36 * HOUR, .textId = "NB_DAYS_AGO_LABEL", .unit = DAY },
    { .fromSeconds = 23 * HOUR, .textId = "NB_DAY_AGO_LABEL" },
    { .fromSeconds = 90 * MINUTE + 1, .textId = "NB_HOURS_AGO_LABEL", .unit = HOUR },
    { .fromSeconds = 59 * MINUTE, .textId = "NB_HOUR_AGO_LABEL" },
    { .fromSeconds = 91, .textId = "NB_MINS_AGO_LABEL", .unit = MINUTE },
};

}

std::string timeAgoText(double timestamp)
{
    const double elapsed = std::trunc(static_cast<double>(UIUtils::getTodayTimestamp()) - timestamp);
    for (const auto& [fromSeconds, textId, unit, count] : WORDINGS) {
        if (elapsed >= fromSeconds)
            return TranslationManager::getText(textId, { { "nb", unit ? std::lround(elapsed / unit) : count } });
    }
    return TranslationManager::getText("NB_MIN_AGO_LABEL", { { "nb", 1 } });
}

}
