#pragma once

#include "phone/Keychain.h"
#include "phone/extensions/PhoneExtension.h"
#include "platform/Timer.h"

namespace ombrix {

class PubSubClient;

/// Notifications. The token comes from the local server's push service, and remote notifications follow it on the
/// real-time channel of that name. Local ones are kept by id in the keychain, so they outlive a restart, and come due
/// by the calendar.
///
/// While the player looks at the app, a notification only reaches the app. Otherwise it shows as a banner, whose tap
/// brings the app to the foreground. The badge goes to the Phone.
class PushExtension final : public PhoneExtension {
public:
    PushExtension();
    ~PushExtension() override;

private:
    void init() override;
    void registerDevice();
    void follow(const std::string& token, const std::string& subscribeKey);
    void schedule(const Json& arguments);
    void cancel(const Json& arguments);
    void deliverDue();
    void deliver(const std::string& title, const std::string& message, const Json& parameters);

    Keychain _keychain;
    Ref<PubSubClient> _channel;
    DelayedCall _check;
};

}
