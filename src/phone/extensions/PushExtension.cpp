/*
 * Brings remote and local notifications together in deliver, which either tells the app at once or
 * shows a banner. Remote ones arrive on a channel that follow opens once registerDevice has a
 * token. Local ones wait in a keychain record that schedule and cancel edit and that deliverDue
 * checks again and again. That checking begins in init, not in the constructor.
 */
#include "phone/extensions/PushExtension.h"

#include "phone/NotificationBanner.h"
#include "phone/Phone.h"
#include "phone/ServerCall.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/PubSubClient.h"
#include "platform/Settings.h"

namespace ombrix {

namespace {

namespace push = extension::push;

constexpr auto DEVICE_KEY = "device";
constexpr auto LOCAL_KEY = "local";
// The pause between two checks, and so roughly how late a local notification may appear.
constexpr double CHECK_MILLISECONDS = 1000;

// Resumes the phone where there is one; without it, the application itself is made active and
// invoked.
void bringAppForward()
{
    if (Phone::hasInstance()) {
        Phone::instance().resume();
    } else {
        Application::instance().setActive(true);
        Application::instance().invoke();
    }
}

}

PushExtension::PushExtension()
    : _keychain("notifications")
{
    define(this, push::REGISTER, &PushExtension::registerDevice);
    define(this, push::SET_BADGE, [](const Json& arguments) {
        if (Phone::hasInstance())
            Phone::instance().setBadge(toInt32(element(arguments, 0)));
    });
    define(this, push::SEND_LOCAL, &PushExtension::schedule);
    define(this, push::CANCEL_LOCAL, &PushExtension::cancel);
}

void PushExtension::init()
{
    PhoneExtension::init();
    // Starts the chain of checks. Notifications that fell due while the app was closed are found
    // by this first one.
    _check = callLater(this, CHECK_MILLISECONDS, &PushExtension::deliverDue);
}

// Defined here, where PubSubClient is a complete type; the header only declares it.
PushExtension::~PushExtension() = default;

void PushExtension::registerDevice()
{
    // A device kept from an earlier registration is used again without asking the server.
    if (const Json device = _keychain.value(DEVICE_KEY); flagAt(device, "token")) {
        // Put off with callLater, so that the app hears of the token after its call has returned,
        // as it does when the server answers.
        callLater(this, 0, [this, device] { postStatus(push::TOKEN_SUCCESS, textAt(device, "token")); });
        return follow(textAt(device, "token"), textAt(device, "subscribeKey"));
    }
    callServer(Settings::instance().text("push") + "/push/register", "POST")
        .onSuccess(this,
            [this](const Json& device) {
                _keychain.write(DEVICE_KEY, device);
                postStatus(push::TOKEN_SUCCESS, textAt(device, "token"));
                // A failed request stores nothing, so the next registration asks the server again.
                follow(textAt(device, "token"), textAt(device, "subscribeKey"));
            })
        .onError(this, [this] { postStatus(push::TOKEN_FAIL, "The push service cannot be reached."); });
}

void PushExtension::follow(const std::string& token, const std::string& subscribeKey)
{
    // Registering again must not open a second channel, or each message would be delivered twice.
    if (_channel)
        return;
    _channel = make<PubSubClient>(PubSubClient::Config { .subscribeKey = subscribeKey });
    _channel->messageReceived.add(this, [this](const Json& message) {
        const Json& notification = member(message, "notification");
        if (notification.is_object())
            deliver(Application::instance().descriptor().name, textAt(notification, "text"),
                member(notification, "parameters"));
    });
    _channel->subscribe({ token });
}

/// A second notification with the id of a pending one replaces it.
void PushExtension::schedule(const Json& arguments)
{
    const std::string id = std::to_string(toInt32(element(arguments, 4)));
    // If the record is null, the assignment by id below turns it into an object.
    Json pending = _keychain.value(LOCAL_KEY);
    pending[id] = {
        { "message", element(arguments, 0) },
        { "time", toNumber(element(arguments, 1)) },
        { "title", element(arguments, 2) },
    };
    _keychain.write(LOCAL_KEY, pending);
}

/// Without an id, every pending one goes.
void PushExtension::cancel(const Json& arguments)
{
    Json pending = _keychain.value(LOCAL_KEY);
    if (arguments.empty())
        pending = nullptr;
    else if (pending.is_object())
        pending.erase(std::to_string(toInt32(element(arguments, 0))));
    // A record without entries is written as null rather than as an empty object.
    _keychain.write(LOCAL_KEY, pending.empty() ? Json() : pending);
}

void PushExtension::deliverDue()
{
    // The next check is arranged before anything else, as the early returns below would otherwise
    // end the chain.
    _check = callLater(this, CHECK_MILLISECONDS, &PushExtension::deliverDue);
    Json pending = _keychain.value(LOCAL_KEY);
    if (!pending.is_object())
        return;
    // The due ones are gathered first, because erasing from the record while walking through it
    // would upset the loop.
    std::vector<std::pair<std::string, Json>> due;
    for (const auto& [id, notification] : entries(pending)) {
        if (numberAt(notification, "time") <= Clock::instance().nowInSeconds())
            due.emplace_back(id, notification);
    }
    if (due.empty())
        return;
    for (const auto& [id, notification] : due)
        pending.erase(id);
    // Written back before the first delivery, so that whatever a delivery sets off finds these
    // already gone.
    _keychain.write(LOCAL_KEY, pending.empty() ? Json() : pending);
    for (const auto& [id, notification] : due)
        deliver(textAt(notification, "title"), textAt(notification, "message"),
            { { "localNotificationId", id }, { "message", member(notification, "message") } });
}

void PushExtension::deliver(const std::string& title, const std::string& message, const Json& parameters)
{
    if (Phone::isWatched())
        return postStatus(push::RECEIVED_IN_FOREGROUND, toJsonText(parameters));
    // The banner may be tapped long after this returns, so the callback holds a reference that
    // keeps the extension alive.
    NotificationBanner::show({ .title = title, .message = message }, [self = retain(this), parameters] {
        bringAppForward();
        self->postStatus(push::APP_BROUGHT_TO_FOREGROUND, toJsonText(parameters));
    });
}

}
