#include "platform/Dates.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace ombrix {

namespace {

/// What the text holds, in the order that ICU's skeletons name it; each locale orders and spells it its own way.
constexpr auto DAY_WITH_WEEKDAY = "yMMMEd";
/// "j" is the locale's own hour: 1 to 12 with a day period, or 0 to 23.
constexpr auto HOUR_AND_MINUTES = "jmm";

/// The formats are dear to build and a chat asks for one per row, so each is built once. The times that they are given
/// are already on the wall clock, so they format in UTC.
icu::DateFormat& formatFor(std::string_view skeleton, std::string_view locale)
{
    thread_local std::map<std::string, std::unique_ptr<icu::DateFormat>, std::less<>> formats;
    const auto key = std::string(skeleton) + " " + std::string(locale);
    auto& format = formats[key];
    if (!format) {
        UErrorCode status = U_ZERO_ERROR;
        const auto language = icu::Locale::forLanguageTag(icu::StringPiece(locale.data(), locale.size()), status);
        const auto place = U_SUCCESS(status) && *language.getLanguage() ? language : icu::Locale::getEnglish();
        status = U_ZERO_ERROR;
        const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
            icu::DateTimePatternGenerator::createInstance(place, status));
        if (U_SUCCESS(status)) {
            const auto pattern = patterns->getBestPattern(
                icu::UnicodeString::fromUTF8(icu::StringPiece(skeleton.data(), skeleton.size())), status);
            format = std::make_unique<icu::SimpleDateFormat>(pattern, place, status);
        }
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("No date format: ") + u_errorName(status));
        format->adoptTimeZone(icu::TimeZone::getGMT()->clone());
    }
    return *format;
}

std::string written(
    std::chrono::sys_time<std::chrono::minutes> time, std::string_view skeleton, std::string_view locale)
{
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    icu::UnicodeString text;
    formatFor(skeleton, locale).format(static_cast<UDate>(milliseconds), text);
    std::string utf8;
    return text.toUTF8String(utf8);
}

}

std::string dateText(std::chrono::year_month_day day, std::string_view locale)
{
    return written(std::chrono::sys_days(day), DAY_WITH_WEEKDAY, locale);
}

std::string timeOfDayText(std::chrono::minutes sinceMidnight, std::string_view locale)
{
    return written(std::chrono::sys_time<std::chrono::minutes>(sinceMidnight), HOUR_AND_MINUTES, locale);
}

}
