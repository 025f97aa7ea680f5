#pragma once

#include "base/Error.h"

namespace ombrix {

/// Anything that can stand in a log line: a text, a number, a flag, JSON or an error. Null reads as an empty text.
class LogDetail {
public:
    template<class Value>
    LogDetail(const Value& value)
    {
        if constexpr (std::same_as<Value, Error>)
            _text = value.code();
        else
            _text = toText(Json(value));
    }

    const std::string& text() const { return _text; }

private:
    std::string _text;
};

/// The library's lines in the debug output: "[Warn][KivSdk] - title - detail - detail".
class KivLogger {
public:
    static void info(std::string_view title, const auto&... details)
    {
        write("[Info][KivSdk] - ", title, { details... });
    }
    static void warn(std::string_view title, const auto&... details)
    {
        write("[Warn][KivSdk] - ", title, { details... });
    }
    static void error(std::string_view title, const auto&... details)
    {
        write("[Error][KivSdk] - ", title, { details... });
    }

private:
    static void write(std::string_view prefix, std::string_view title, std::initializer_list<LogDetail> details);
};

}
