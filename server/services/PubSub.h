#pragma once

#include "server/core/Core.h"

namespace ombrix::server {

/// The publish/subscribe service: one unguessable channel per user, read by long-poll with a cursor.
///
/// `POST /pubsub/poll` takes "subscribeKey", "channels" (a JSON list) and "cursor", and answers
/// `{"cursor": N, "messages": [{"channel": NAME, "message": VALUE}]}`. Without a cursor it answers at once, with the
/// one from which to listen.
class PubSub {
public:
    static constexpr auto POLL_PATH = "/pubsub/poll";
    /// Names the service and guards nothing: a channel's name is the secret.
    static constexpr std::string_view SUBSCRIBE_KEY = "ombrix-realtime";

    explicit PubSub(Core& core);

    /// The message leaves when the request commits, and waits some minutes for a client that is reconnecting.
    void publish(UserId recipient, const Json& message);
    /// The same on a channel that belongs to no user, such as a phone's.
    void publishOn(const std::string& channel, const Json& message);

    /// What a client needs to listen: "subscribeKey" and "channelNames".
    Json channelRecord(UserId user);
    /// Nothing more goes to the present channel; the next `channelRecord` names another.
    void abandonChannel(UserId user);

private:
    Response poll(const Call& call);
    std::int64_t latestCursor() const;

    Core& _core;
};

}
