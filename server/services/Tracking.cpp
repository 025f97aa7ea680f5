#include "server/services/Tracking.h"

#include "server/core/Secrets.h"

#include <algorithm>

namespace ombrix::server {

namespace {

/// Anybody may report events, so only so many batches are kept.
constexpr int BATCHES_KEPT = 2000;
constexpr std::size_t LINK_CODE_LENGTH = 12;

bool isWebAddress(std::string_view url)
{
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    return (url.starts_with("https://") || url.starts_with("http://")) && std::ranges::none_of(url, isControl);
}

}

Tracking::Tracking(Core& core)
    : _core(core)
{
    core.db().migrate("tracking", { R"(
        CREATE TABLE event_batches (
            number INTEGER PRIMARY KEY,
            digest TEXT NOT NULL UNIQUE,
            user INTEGER REFERENCES users,
            events TEXT NOT NULL,
            received_at REAL NOT NULL);
        CREATE TABLE short_links (code TEXT PRIMARY KEY, url TEXT NOT NULL))" });

    Router& router = core.router();
    router.api(Access::Public, "/tracking/event/batch", std::bind_front(&Tracking::trackBatch, this));
    router.api(Access::Public, "/tracking/crosspromo/track", std::bind_front(&Tracking::trackCrossPromotion, this));
    router.api(Access::Private, "/tracking/link/encode", std::bind_front(&Tracking::shortenLink, this));
    router.get("/l/{code}", std::bind_front(&Tracking::followLink, this));
}

void Tracking::record(std::optional<UserId> user, const Json& batch)
{
    require(member(batch, "eventData").is_array());
    const std::string digest = sha256(user.value_or(UserId()).text() + toJsonText(batch));
    _core.db().run("INSERT OR IGNORE INTO event_batches (digest, user, events, received_at) VALUES (?, ?, ?, ?)",
        digest, user, batch["eventData"], _core.now());
    _core.db().run(
        "DELETE FROM event_batches WHERE number <= (SELECT max(number) FROM event_batches) - ?", BATCHES_KEPT);
}

std::vector<Json> Tracking::events() const
{
    std::vector<Json> events;
    for (const Json& batch : _core.db().all<Json>("SELECT events FROM event_batches ORDER BY number"))
        events.insert(events.end(), batch.begin(), batch.end());
    return events;
}

Json Tracking::trackBatch(const Call& call)
{
    record(call.optionalCaller(),
        { { "eventData", call.list("eventData") }, { "sessionId", call.optionalText("sessionId").value_or("") } });
    return success();
}

Json Tracking::trackCrossPromotion(const Call& call)
{
    const Json event = {
        { "eventName", "crossPromo" },
        { "eventTime", static_cast<std::int64_t>(_core.now()) },
        { "action", call.text("action") },
        { "targetAppId", call.text("targetAppId") },
        { "ref", call.optionalText("ref").value_or("") },
    };
    record(call.optionalCaller(), { { "eventData", Json::array({ event }) } });
    return success();
}

Json Tracking::shortenLink(const Call& call)
{
    const std::string url = call.text("url");
    require(isWebAddress(url));
    const std::string code = sha256(url).substr(0, LINK_CODE_LENGTH);
    _core.db().run("INSERT OR IGNORE INTO short_links VALUES (?, ?)", code, url);
    return { { "url", _core.options().linkOrigin() + "/l/" + code } };
}

Response Tracking::followLink(const Call& call) const
{
    const auto url = _core.db().find<std::string>("SELECT url FROM short_links WHERE code = ?", call.pathText("code"));
    return url ? Response { .status = 302, .headers = { { "Location", *url } } } : Response::notFound();
}

}
