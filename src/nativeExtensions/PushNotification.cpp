/*
 * Translates between the app and the native push extension. Requests go out through
 * _extension.call(), whose results are ignored; what the extension has to tell comes back as a
 * status. onStatus() turns a known code into a PushNotificationEvent and dispatches it to the
 * listeners of that event's type.
 */
#include "nativeExtensions/PushNotification.h"

#include "platform/DebugOutput.h"
#include "platform/Extensions.h"

namespace ombrix {

namespace {

namespace push = extension::push;
using Notice = PushNotificationEvent;

// Codes whose level holds the notification's parameters. A code found neither here nor in
// onStatus() is dropped without a log line.
const std::map<std::string, std::string> NOTIFICATION_EVENTS {
    { push::COMING_FROM_NOTIFICATION, Notice::COMING_FROM_NOTIFICATION_EVENT },
    { push::APP_STARTING, Notice::APP_STARTING_FROM_NOTIFICATION_EVENT },
    { push::APP_BROUGHT_TO_FOREGROUND, Notice::APP_BROUGHT_TO_FOREGROUND_FROM_NOTIFICATION_EVENT },
    { push::APP_STARTED_IN_BACKGROUND, Notice::APP_STARTED_IN_BACKGROUND_FROM_NOTIFICATION_EVENT },
    { push::RECEIVED_IN_FOREGROUND, Notice::NOTIFICATION_RECEIVED_WHEN_IN_FOREGROUND_EVENT },
};

Json readParameters(const std::string& text)
{
    // Empty text means no parameters and stays quiet; unreadable text is logged. Both give null,
    // so the event still goes out.
    const auto parameters = parseJson(text);
    if (!parameters && !text.empty())
        DebugOutput::write("[PushNotification Error] cannot parse the params string " + text);
    return parameters.value_or(Json());
}

}

PushNotification::PushNotification()
    : Singleton("This is a singleton, use getInstance, do not call the constructor directly")
    , _extension(push::ID)
{
    // The listener is added only here, so without a context at this moment no status reaches
    // onStatus(). On a phone that is logged; elsewhere it is expected.
    if (_extension.isSupported())
        _extension.status.add(this, &PushNotification::onStatus);
    else if (isPushNotificationSupported())
        DebugOutput::write("extCtx is null.");
}

void PushNotification::registerForPushNotification(const std::string& projectId)
{
    _extension.call(push::REGISTER, textOrNull(projectId));
}

void PushNotification::setBadgeNumberValue(int value)
{
    _extension.call(push::SET_BADGE, value);
}

void PushNotification::setIsAppInForeground(bool isInForeground)
{
    _extension.call(push::SET_IN_FOREGROUND, isInForeground);
}

void PushNotification::sendLocalNotification(const std::string& message, std::int64_t timestamp,
    const std::string& title, int recurrenceType, int notificationId)
{
    // ID 0 stands for none: the argument is left out, not sent as 0.
    if (notificationId == DEFAULT_LOCAL_NOTIFICATION_ID)
        _extension.call(push::SEND_LOCAL, message, timestamp, title, recurrenceType);
    else
        _extension.call(push::SEND_LOCAL, message, timestamp, title, recurrenceType, notificationId);
}

void PushNotification::cancelLocalNotification(int notificationId)
{
    // With the default ID the function is called without arguments, so 0 cannot name a particular
    // notification.
    if (notificationId == DEFAULT_LOCAL_NOTIFICATION_ID)
        _extension.call(push::CANCEL_LOCAL);
    else
        _extension.call(push::CANCEL_LOCAL, notificationId);
}

void PushNotification::fetchStarterNotification()
{
    _extension.call(push::FETCH_STARTER);
}

void PushNotification::onStatus(const std::string& code, const std::string& level)
{
    // What the level means depends on the code: the token, the text of the failure, a log message
    // or the parameters.
    if (code == push::TOKEN_SUCCESS)
        dispatch({ .type = Notice::PERMISSION_GIVEN_WITH_TOKEN_EVENT, .token = level });
    else if (code == push::TOKEN_FAIL)
        dispatch({ .type = Notice::PERMISSION_REFUSED_EVENT, .errorCode = "NativeCodeError", .errorMessage = level });
    else if (code == extension::LOGGING)
        DebugOutput::write(code + " " + level);
    else if (NOTIFICATION_EVENTS.contains(code))
        dispatch({ .type = NOTIFICATION_EVENTS.at(code), .parameters = readParameters(level) });
}

}
