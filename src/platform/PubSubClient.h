#pragma once

#include "base/Json.h"
#include "base/Signal.h"
#include "platform/Timer.h"

#include <set>

namespace ombrix {

class HttpTransfer;

/// Follows channels of the publish/subscribe service (the setting "realTime") with one long-poll at a time, beside the
/// app's other requests. It reconnects by itself and then catches up on what it missed. It never publishes.
class PubSubClient : public Owner {
public:
    struct Config {
        std::string subscribeKey;
        /// A poll that has been silent for this many milliseconds is taken for lost, as after the device has slept.
        double timeDriftInterval = 60'000;
    };

    explicit PubSubClient(Config config);
    ~PubSubClient() override;

    /// Follows exactly these channels. After a time without any, it starts with what is published from now on.
    void subscribe(const std::vector<std::string>& channels);

    /// Nothing more arrives from these channels, not even what is on its way.
    void unsubscribe(const std::vector<std::string>& channels);

    /// Each message, in the order of publication.
    Signal<Json> messageReceived;

private:
    void follow(std::set<std::string> channels);
    void poll();
    void stopPolling();
    void onAnswer();
    void retryLater();

    Config _config;
    std::set<std::string> _channels;
    /// How far the service's messages have been read; null before its first answer.
    Json _cursor;
    Ref<HttpTransfer> _transfer;
    DelayedCall _retry;
    int _failureCount = 0;
};

}
