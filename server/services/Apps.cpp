/*
 * Answers which apps this server hosts, from a fixed list whose ids double as names.
 */
#include "server/services/Apps.h"

namespace ombrix::server {

namespace {

constexpr std::string_view APP_IDS[] = { GAME_APP_ID, "Brontal" };

}

Apps::Apps(Core& core)
    : _core(core)
{
    core.router().api(Access::Public, "/app/get", std::bind_front(&Apps::get, this));
}

Json Apps::records() const
{
    Json records = Json::object();
    for (std::string_view id : APP_IDS)
        records[std::string(id)] = { { "appId", id }, { "appName", id }, { "host", _core.options().host } };
    return records;
}

Json Apps::get(const Call& call) const
{
    const Json known = records();
    Json found = Json::object();
    for (const std::string& id : call.texts("appIds")) {
        // Unknown ids are skipped. The check has to come first, because a const JSON object must
        // not be indexed with a missing key.
        if (known.contains(id))
            found[id] = known[id];
    }
    return { { "update", { { "app", found } } } };
}

}
