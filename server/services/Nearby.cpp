/*
 * Lets phones announce a peer name under a service type and list the others there. Each advertiser
 * has one row, stored under the hash of its key, and must call `advertise` again before the row
 * expires. `advertise` and `peers` both clear out expired rows first, so no timer is needed.
 */
#include "server/services/Nearby.h"

#include "server/core/Secrets.h"

namespace ombrix::server {

namespace {

constexpr std::size_t LONGEST_NAME = 100;

}

Nearby::Nearby(Core& core)
    : _core(core)
{
    core.db().migrate("nearby", { R"(
        CREATE TABLE nearby_advertisements (
            advertiser TEXT PRIMARY KEY,
            service TEXT NOT NULL,
            peer TEXT NOT NULL,
            expires_at REAL NOT NULL);
        CREATE INDEX nearby_by_service ON nearby_advertisements (service, expires_at))" });

    Router& router = core.router();
    router.api(Access::Public, "/nearby/advertise", std::bind_front(&Nearby::advertise, this));
    router.api(Access::Public, "/nearby/withdraw", std::bind_front(&Nearby::withdraw, this));
    router.api(Access::Public, "/nearby/peers", std::bind_front(&Nearby::peers, this));
}

Json Nearby::advertise(const Call& call)
{
    dropExpired();
    // The hashed key is the primary key, so advertising again replaces the old row, renewing its
    // time and changing its service or name.
    _core.db().run("INSERT OR REPLACE INTO nearby_advertisements VALUES (?, ?, ?, ?)",
        sha256(call.text("advertiser", LONGEST_NAME)), call.text("serviceType", LONGEST_NAME),
        call.text("peerName", LONGEST_NAME), _core.now() + LIFETIME);
    // Every row lives equally long, so those cut beyond the limit are the ones renewed longest
    // ago.
    _core.db().run("DELETE FROM nearby_advertisements WHERE advertiser NOT IN "
                   "(SELECT advertiser FROM nearby_advertisements ORDER BY expires_at DESC LIMIT ?)",
        MOST_ADVERTISEMENTS);
    return success();
}

Json Nearby::withdraw(const Call& call)
{
    // Must hash exactly as `advertise` does to find the row. An unknown key deletes nothing and
    // still succeeds.
    _core.db().run(
        "DELETE FROM nearby_advertisements WHERE advertiser = ?", sha256(call.text("advertiser", LONGEST_NAME)));
    return success();
}

Json Nearby::peers(const Call& call)
{
    dropExpired();
    // Grouping lists a name once even when several advertisers use it, placed by its latest
    // expiry.
    const auto names
        = _core.db().all<std::string>("SELECT peer FROM nearby_advertisements WHERE service = ? AND peer != ? "
                                      "GROUP BY peer ORDER BY max(expires_at) DESC",
            call.text("serviceType", LONGEST_NAME), call.optionalText("peerName", LONGEST_NAME).value_or(""));
    return { { "peers", names } };
}

void Nearby::dropExpired()
{
    _core.db().run("DELETE FROM nearby_advertisements WHERE expires_at <= ?", _core.now());
}

}
