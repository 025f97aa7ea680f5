/*
 * Writes one date and two times of day for a table of locales and compares each text exactly, down
 * to the kind of space used.
 */
#include "platform/Dates.h"

#include <gtest/gtest.h>

namespace ombrix {
namespace {

using namespace std::chrono;

TEST(Dates, AreWrittenAsEachLanguageWritesThem)
{
    struct Case {
        const char* locale;
        const char* date;
        const char* afternoon;
        const char* pastMidnight;
    };
    // ICU keeps the day period to its number with a narrow no-break space.
    const Case cases[] = {
        { "en-US", "Tue, Dec 29, 2026", "1:02\u202FPM", "12:05\u202FAM" },
        { "en-GB", "Tue, 29 Dec 2026", "13:02", "00:05" },
        { "de-DE", "Di., 29. Dez. 2026", "13:02", "00:05" },
        { "ru", "вт, 29 дек. 2026\u202Fг.", "13:02", "00:05" },
        { "ja", "2026年12月29日(火)", "13:02", "0:05" },
        { "ko", "2026년 12월 29일 (화)", "오후 1:02", "오전 12:05" },
        { "", "Tue, Dec 29, 2026", "1:02\u202FPM", "12:05\u202FAM" },
    };
    for (const auto& [locale, date, afternoon, pastMidnight] : cases) {
        // The day is a Tuesday, and the locale is added to the message because all the cases fail
        // on the same lines.
        EXPECT_EQ(dateText(2026y / December / 29, locale), date) << locale;
        // A time of day is the duration since midnight. Five minutes is thus 00:05, or 12:05 AM on
        // a twelve-hour clock.
        EXPECT_EQ(timeOfDayText(13h + 2min, locale), afternoon) << locale;
        EXPECT_EQ(timeOfDayText(5min, locale), pastMidnight) << locale;
    }
}

}
}
