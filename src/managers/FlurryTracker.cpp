/*
 * Forwards analytics calls to the Flurry extension and tracks the session in two flags and an
 * event count. Sessions start only after initialize() has set the keys, and starting or stopping
 * twice in a row has no further effect. Events, errors and started timed events share one count,
 * which stopping a running session sets back to zero.
 */
#include "managers/FlurryTracker.h"

#include "nativeExtensions/Flurry.h"

namespace ombrix {

namespace {

constexpr int MAX_EVENTS_PER_SESSION = 98;

}

void FlurryTracker::initialize(const std::string& iosKey, const std::string& androidKey)
{
    auto& flurry = Flurry::getInstance();
    flurry.setLogEnabled(true);
    flurry.setIOSCrashReportingEnabled(true);
    flurry.setAndroidAPIKey(androidKey);
    flurry.setIOSAPIKey(iosKey);
    // Must be set before startSession(), which does nothing without it.
    _isInitialized = true;
    startSession();
}

void FlurryTracker::startSession()
{
    if (_isInitialized && !std::exchange(_isStarted, true))
        Flurry::getInstance().startSession();
}

void FlurryTracker::stopSession()
{
    if (!std::exchange(_isStarted, false))
        return;
    _eventCount = 0;
    Flurry::getInstance().stopSession();
}

void FlurryTracker::refreshSession()
{
    stopSession();
    startSession();
}

void FlurryTracker::logError(const std::string& errorId, const std::string& message)
{
    ++_eventCount;
    auto& flurry = Flurry::getInstance();
    flurry.setIOSCrashReportingEnabled(false);
    flurry.logError(errorId, message);
    flurry.setIOSCrashReportingEnabled(true);
}

void FlurryTracker::logEvent(const std::string& type, const Json& properties)
{
    auto& flurry = Flurry::getInstance();
    // The 99th counted call is the first to send the extra event. That extra one is not counted
    // itself, and the real event still follows it.
    if (++_eventCount > MAX_EVENTS_PER_SESSION)
        flurry.logEvent("Too many events in one session", Json::object());
    flurry.logEvent(type, properties);
}

void FlurryTracker::startTimedEvent(const std::string& type)
{
    ++_eventCount;
    Flurry::getInstance().startTimedEvent(type);
}

void FlurryTracker::stopTimedEvent(const std::string& type)
{
    Flurry::getInstance().stopTimedEvent(type);
}

void FlurryTracker::setUserId(const std::string& userId)
{
    Flurry::getInstance().setUserId(userId);
}

void FlurryTracker::setUserInfo(int age, const std::string& gender)
{
    Flurry::getInstance().setUserInfo(age, gender == "female" ? Flurry::FEMALE_GENDER : Flurry::MALE_GENDER);
}

}
