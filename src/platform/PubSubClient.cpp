/*
 * Keeps a poll running for a set of channels and passes on the messages it brings. An answer
 * yields a cursor, which the next poll sends back; a failure, or an answer without a numeric
 * cursor, leads to a retry with the old one. A change of the channels drops the current poll and
 * starts another, unless no channel is left.
 */
#include "platform/PubSubClient.h"

#include "platform/Http.h"
#include "platform/Settings.h"

namespace ombrix {

namespace {

constexpr double FIRST_RETRY_DELAY = 500;
constexpr double LONGEST_RETRY_DELAY = 8000;

}

PubSubClient::PubSubClient(Config config)
    : _config(std::move(config))
{
}

PubSubClient::~PubSubClient()
{
    // Cancelling a transfer goes through the event loop, which may already be gone when the client
    // is destroyed.
    if (EventLoop::hasInstance())
        stopPolling();
}

void PubSubClient::subscribe(const std::vector<std::string>& channels)
{
    follow({ channels.begin(), channels.end() });
}

void PubSubClient::unsubscribe(const std::vector<std::string>& channels)
{
    auto remaining = _channels;
    for (const auto& channel : channels)
        remaining.erase(channel);
    follow(std::move(remaining));
}

void PubSubClient::follow(std::set<std::string> channels)
{
    if (channels == _channels)
        return;
    _channels = std::move(channels);
    _failureCount = 0;
    stopPolling();
    // Without channels the cursor is forgotten, so a later subscription starts without one.
    if (_channels.empty())
        _cursor = nullptr;
    else
        poll();
}

void PubSubClient::poll()
{
    FormFields fields = { { "subscribeKey", _config.subscribeKey }, { "channels", toJsonText(_channels) } };
    if (!_cursor.is_null())
        fields.emplace_back("cursor", toText(_cursor));

    _transfer = HttpTransport::instance().send({
        .url = Settings::instance().text("realTime") + "/pubsub/poll",
        .method = "POST",
        .fields = std::move(fields),
        .idleTimeout = _config.timeDriftInterval,
    });
    _transfer->completed.add(this, &PubSubClient::onAnswer);
    _transfer->failed.add(this, &PubSubClient::retryLater);
}

void PubSubClient::stopPolling()
{
    _retry.cancel();
    // cancel() tells neither `completed` nor `failed`, so no retry follows a poll ended here.
    if (const auto transfer = std::exchange(_transfer, nullptr))
        transfer->cancel();
}

void PubSubClient::onAnswer()
{
    const Json answer = parseJson(_transfer->body()).value_or(nullptr);
    if (!member(answer, "cursor").is_number())
        return retryLater();

    // The next poll leaves first, so that it outlives a listener that throws and obeys one that unsubscribes.
    _cursor = member(answer, "cursor");
    _failureCount = 0;
    poll();
    for (const Json& delivery : elements(member(answer, "messages"))) {
        // Looked up for each message, since a listener may have unsubscribed during the loop.
        if (_channels.contains(textAt(delivery, "channel")))
            messageReceived.dispatch(member(delivery, "message"));
    }
}

void PubSubClient::retryLater()
{
    // Doubles with each failure in a row: 500, 1000, 2000, 4000, then 8000 ms from the fifth on.
    const double delay = std::min(std::ldexp(FIRST_RETRY_DELAY, _failureCount++), LONGEST_RETRY_DELAY);
    _retry = callLater(this, delay, &PubSubClient::poll);
}

}
