/*
 * Passes analytics calls from the app to a native extension, after checking or cutting the texts
 * that the service limits. getInstance() tries again for a missing extension context, and what the
 * app reports then goes through _extension.call(), which gives null off phones. Event names must
 * pass acceptName() first, while logError() cuts its texts instead of refusing them. Messages from
 * here and logging statuses from the extension meet in log(), which writes nothing until
 * setLogEnabled(true).
 */
#include "nativeExtensions/Flurry.h"

#include "base/Text.h"
#include "kivsdk/utils/KivTools.h"
#include "platform/DebugOutput.h"
#include "platform/Extensions.h"

#include <fmt/format.h>

namespace ombrix {

namespace {

namespace analytics = extension::analytics;

constexpr std::size_t LENGTH_LIMIT = 255;
constexpr int MAX_PROPERTIES = 11;

// Counts UTF-16 units, not bytes, and the limit itself is out: 254 units pass, 255 do not. Empty
// text fails too.
bool isValid(std::string_view text)
{
    return !text.empty() && utf16Length(text) < LENGTH_LIMIT;
}

}

Flurry::Flurry()
    : Singleton("This is a singleton, use getInstance(), do not call the constructor directly.")
    , _extension(analytics::ID)
{
    // Statuses with a code other than LOGGING are ignored here.
    _extension.status.add(this, [this](const std::string& code, const std::string& level) {
        if (code == extension::LOGGING)
            log(level);
    });
}

Flurry& Flurry::getInstance()
{
    auto& flurry = instance();
    flurry._extension.connect();
    if (!flurry._extension.hasContext())
        flurry.log("ERROR - Extension context is null. Please check if extension.xml is setup correctly.");
    return flurry;
}

void Flurry::setIOSCrashReportingEnabled(bool isEnabled)
{
    // The setting is stored on every platform, so the getter reports it even where the call below
    // is not made.
    _iOSCrashReportingEnabled = isEnabled;
    if (!KivTools::isiOS())
        return;
    log(fmt::format("iOS crash reporting {}", isEnabled ? "enabled" : "disabled"));
    _extension.call(analytics::SET_CRASH_REPORTING, isEnabled);
}

void Flurry::setAppVersion(const std::string& versionName)
{
    log("Set app version to " + versionName);
    _extension.call(analytics::SET_APP_VERSION, versionName);
}

void Flurry::setSendEventsOnPause(bool shouldSend)
{
    _extension.call(analytics::SET_SEND_EVENTS_ON_PAUSE, shouldSend);
}

void Flurry::startSession()
{
    // Whatever is not Android picks the iOS key, so a desktop is turned away by isSupported() and
    // not by the choice of key.
    const auto& key = KivTools::isAndroid() ? _androidAPIKey : _iOSAPIKey;
    if (!isSupported() || key.empty())
        return;
    log("Start session");
    _extension.call(analytics::START_SESSION, key);
}

void Flurry::stopSession()
{
    log("Stop session");
    _extension.call(analytics::STOP_SESSION);
}

void Flurry::setUserId(const std::string& userId)
{
    log("Set user ID to " + userId);
    _extension.call(analytics::SET_USER_ID, userId);
}

void Flurry::setUserInfo(int age, const std::string& gender)
{
    // The age is tested first, so with age 0 and an unknown gender only the age is reported. A
    // refused pair sends nothing.
    if (age <= 0) {
        log(fmt::format("Couldn't set user info. Age must be > 0 (value provided: {})", age));
    } else if (gender != MALE_GENDER && gender != FEMALE_GENDER) {
        log("Couldn't set user info. Gender must be Flurry.MALE_GENDER or Flurry.FEMALE_GENDER (value provided: "
            + gender + ")");
    } else {
        log(fmt::format("Set user info - Age = {} - Gender = {}", age, gender));
        _extension.call(analytics::SET_USER_INFO, age, gender);
    }
}

void Flurry::logEvent(const std::string& eventName, const Json& properties)
{
    if (!acceptName(eventName, "Couldn't log event "))
        return;
    log("Log event - " + eventName + (properties.is_null() ? "" : " - " + toJsonText(properties)));

    // Two parallel arrays: the value at an index belongs to the key at the same index, so both
    // must grow together.
    Json keys = Json::array();
    Json values = Json::array();
    int examined = 0;
    for (const auto& [key, property] : entries(properties)) {
        // Counts the properties looked at, not those kept: with 12 properties, the third of them
        // invalid, 10 are sent and the 12th ends the loop.
        if (++examined > MAX_PROPERTIES) {
            log("Too many properties provided. Only kept " + toJsonText(keys));
            break;
        }
        // The limit applies to the text that toText() returns. An empty key or value is skipped as
        // well, and the loop goes on.
        if (const auto value = toText(property); isValid(key) && isValid(value)) {
            keys.push_back(key);
            values.push_back(value);
        } else {
            log(fmt::format("Skipped property {}. Value {} was too long", key, value));
        }
    }
    _extension.call(analytics::LOG_EVENT, eventName, keys, values);
}

void Flurry::startTimedEvent(const std::string& eventName)
{
    if (!acceptName(eventName, "Couldn't start timed event "))
        return;
    log("Start timed event - " + eventName);
    _extension.call(analytics::START_TIMED_EVENT, eventName);
}

void Flurry::stopTimedEvent(const std::string& eventName)
{
    if (!acceptName(eventName, "Couldn't stop timed event "))
        return;
    log("Stop timed event - " + eventName);
    _extension.call(analytics::STOP_TIMED_EVENT, eventName);
}

void Flurry::logError(const std::string& errorId, const std::string& message)
{
    if (errorId.empty()) {
        log("Couldn't log error. You need to provide an error ID.");
        return;
    }
    // An ID of 300 units goes out as its first 255. An empty message is still sent, but is left
    // out of the log line.
    const auto cutId = utf16Substring(errorId, 0, LENGTH_LIMIT);
    const auto cutMessage = utf16Substring(message, 0, LENGTH_LIMIT);
    log("Log error - " + cutId + (cutMessage.empty() ? "" : " - " + cutMessage));
    _extension.call(analytics::LOG_ERROR, cutId, cutMessage);
}

// Callers put their own words in the refusal and must return on false, since nothing here holds
// back their call.
bool Flurry::acceptName(const std::string& eventName, std::string_view refusal) const
{
    if (isValid(eventName))
        return true;
    log(fmt::format("{}{} (too long)", refusal, eventName));
    return false;
}

void Flurry::log(const std::string& message) const
{
    if (_logEnabled)
        DebugOutput::write("[Flurry] " + message);
}

}
