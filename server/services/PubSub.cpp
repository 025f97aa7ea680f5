/*
 * Delivers messages to users over long polling. `channelRecord` gives a user a randomly named
 * channel, `publish` stores messages under that name and wakes whoever waits on it, and `poll`
 * returns what came after the client's cursor. Cursors rise across all channels together, so one
 * number marks a client's place in all of its channels.
 */
#include "server/services/PubSub.h"

#include "server/core/Secrets.h"

namespace ombrix::server {

namespace {

constexpr double RETENTION_SECONDS = 600;
constexpr int MOST_MESSAGES_PER_ANSWER = 100;

}

PubSub::PubSub(Core& core)
    : _core(core)
{
    // AUTOINCREMENT keeps a cursor from being reused after old rows are deleted, and maintains the
    // `sqlite_sequence` entry that `latestCursor` reads.
    core.db().migrate("pubSub", { R"(
        CREATE TABLE channels (user INTEGER PRIMARY KEY REFERENCES users, name TEXT NOT NULL UNIQUE);
        CREATE TABLE publications (
            cursor INTEGER PRIMARY KEY AUTOINCREMENT,
            channel TEXT NOT NULL,
            message TEXT NOT NULL,
            published_at REAL NOT NULL);
        CREATE INDEX publications_by_age ON publications (published_at))" });
    core.router().post(POLL_PATH, std::bind_front(&PubSub::poll, this));
}

void PubSub::publish(UserId recipient, const Json& message)
{
    // A user without a channel has nobody listening, so the message is dropped.
    if (const auto channel = _core.db().find<std::string>("SELECT name FROM channels WHERE user = ?", recipient))
        publishOn(*channel, message);
}

void PubSub::publishOn(const std::string& channel, const Json& message)
{
    Database& db = _core.db();
    db.run("DELETE FROM publications WHERE published_at < ?", _core.now() - RETENTION_SECONDS);
    db.run("INSERT INTO publications (channel, message, published_at) VALUES (?, ?, ?)", channel, message, _core.now());
    // Woken after the insert, so that a renewed poll has the message to find.
    _core.wake(channel);
}

Json PubSub::channelRecord(UserId user)
{
    // An existing channel keeps its name and the new token is discarded, so repeated calls agree
    // until `abandonChannel`.
    _core.db().run("INSERT OR IGNORE INTO channels VALUES (?, ?)", user, randomToken());
    const auto name = _core.db().get<std::string>("SELECT name FROM channels WHERE user = ?", user);
    return { { "subscribeKey", SUBSCRIBE_KEY }, { "channelNames", Json::array({ name }) } };
}

void PubSub::abandonChannel(UserId user)
{
    _core.db().run("DELETE FROM channels WHERE user = ?", user);
}

Response PubSub::poll(const Call& call)
{
    require(call.text("subscribeKey") == SUBSCRIBE_KEY);
    const auto channels = call.texts("channels");

    // A cursor from the future belongs to a database that has been replaced since: that client starts afresh.
    const std::int64_t latest = latestCursor();
    if (!call.has("cursor") || call.number("cursor") > static_cast<double>(latest))
        return Response::json({ { "cursor", latest }, { "messages", Json::array() } });

    const auto rows = _core.db().all<std::int64_t, std::string, Json>(R"(
        SELECT cursor, channel, message FROM publications
        WHERE cursor > ? AND channel IN (SELECT value FROM json_each(?))
        ORDER BY cursor LIMIT ?)",
        call.number("cursor"), Json(channels), MOST_MESSAGES_PER_ANSWER);

    // Without rows the client may jump to the latest cursor. With rows it advances to the last one
    // sent: of 130 waiting messages, 100 go out now and the next poll brings 30.
    std::int64_t reached = latest;
    Json messages = Json::array();
    for (const auto& [cursor, channel, message] : rows) {
        messages.push_back({ { "channel", channel }, { "message", message } });
        reached = cursor;
    }
    Response response = Response::json({ { "cursor", reached }, { "messages", messages } });
    // An empty answer names the channels to wait for, the same names that `publishOn` wakes.
    if (rows.empty())
        response.awaitedTopics = channels;
    return response;
}

std::int64_t PubSub::latestCursor() const
{
    // Read from the sequence because the highest stored cursor would drop once old messages
    // expire. Before the first publication there is no entry, hence 0.
    return _core.db().find<std::int64_t>("SELECT seq FROM sqlite_sequence WHERE name = 'publications'").value_or(0);
}

}
