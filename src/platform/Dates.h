#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace ombrix {

/// A day with its weekday, in short, as the locale writes it: "Tue, Dec 29, 2026", "Di., 29. Dez. 2026",
/// "2026年12月29日(火)". The locale is a tag such as "de" or "pt-BR"; an empty or malformed one writes as English does.
std::string dateText(std::chrono::year_month_day day, std::string_view locale);

/// A time of day, on a 12-hour clock where the locale reads one: "1:02 PM", "13:02", "오후 1:02".
std::string timeOfDayText(std::chrono::minutes sinceMidnight, std::string_view locale);

}
