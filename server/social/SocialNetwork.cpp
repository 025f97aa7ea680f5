#include "server/social/SocialNetwork.h"

#include "base/Text.h"
#include "server/core/Secrets.h"

#include <fmt/format.h>

namespace ombrix::server {

namespace {

constexpr int ID_LENGTH = 15;
constexpr double SESSION_SECONDS = 60 * 24 * 3600;
constexpr std::size_t LONGEST_NAME = 60;
constexpr auto GRANTED = "granted";

Json listOf(Json data)
{
    return { { "data", std::move(data) } };
}

std::vector<std::string> namesIn(const Call& call, std::string_view field)
{
    std::vector<std::string> names;
    for (auto& name : split(call.optionalText(field).value_or(""), ","))
        if (!trim(name).empty())
            names.push_back(trim(name));
    require(names.size() <= Call::LONGEST_LIST);
    return names;
}

std::uint64_t numberIn(std::string_view id)
{
    std::uint64_t number = 0;
    for (char digit : id)
        number = number * 10 + static_cast<unsigned>(digit - '0');
    return number;
}

}

SocialNetwork::SocialNetwork(Core& core, Users& users, SocialIdentities& identities, Bucket& bucket)
    : _core(core)
    , _users(users)
    , _identities(identities)
    , _bucket(bucket)
{
    core.db().migrate("socialNetwork", { R"(
        CREATE TABLE social_grants (identity TEXT NOT NULL, permission TEXT NOT NULL, PRIMARY KEY (identity, permission));
        CREATE TABLE social_requests (
            id TEXT NOT NULL, sender TEXT NOT NULL, recipient TEXT NOT NULL, message TEXT NOT NULL, data TEXT,
            created_at REAL NOT NULL, PRIMARY KEY (id, recipient));
        CREATE TABLE social_likes (id TEXT PRIMARY KEY, identity TEXT NOT NULL, object TEXT NOT NULL, UNIQUE (identity, object));
        CREATE TABLE social_stories (id TEXT PRIMARY KEY, identity TEXT NOT NULL, path TEXT NOT NULL, created_at REAL NOT NULL))" });

    Router& router = core.router();
    router.get("/graph/people", std::bind_front(&SocialNetwork::people, this));
    router.post("/graph/people", std::bind_front(&SocialNetwork::addPerson, this));
    router.post("/graph/sessions", std::bind_front(&SocialNetwork::openSession, this));
    router.get("/graph/{path...}", std::bind_front(&SocialNetwork::graph, this));
    router.post("/graph/{path...}", std::bind_front(&SocialNetwork::graph, this));
}

void SocialNetwork::requireLocal(const Call& call) const
{
    require(call.request().isFromLoopback || _core.options().opensSocialLogIn, errors::NOT_FOUND);
}

Response SocialNetwork::people(const Call& call)
{
    requireLocal(call);
    Json people = Json::array();
    for (const auto& identity : _identities.all())
        people.push_back(profile(identity));
    return Response::json(listOf(people));
}

Response SocialNetwork::addPerson(const Call& call)
{
    requireLocal(call);
    const std::string firstName = trim(call.text("first_name", LONGEST_NAME));
    const std::string lastName = trim(call.optionalText("last_name", LONGEST_NAME).value_or(""));
    require(!firstName.empty());
    const std::string id = "1" + randomDigits(ID_LENGTH - 1);
    const std::string pictureUrl = fmt::format("{}/graph/{}/picture?type=square", _core.options().origin(), id);
    _identities.save({ id, firstName, lastName, pictureUrl });
    return Response::json(profile(_identities.find(id).value()));
}

Response SocialNetwork::openSession(const Call& call)
{
    requireLocal(call);
    const auto identity = required(_identities.find(call.text("id")), errors::NOT_FOUND);
    for (const auto& permission : namesIn(call, "permissions"))
        _core.db().run("INSERT OR IGNORE INTO social_grants VALUES (?, ?)", identity.id, permission);
    return Response::json({
        { "access_token", _identities.issueToken(identity.id) },
        { "expires", _core.now() + SESSION_SECONDS },
        { "profile", profile(identity) },
    });
}

Response SocialNetwork::picture(std::string_view id)
{
    const auto identity = _identities.find(id);
    const auto png = identity ? _bucket.read(avatarPath(numberIn(identity->id)).substr(1)) : std::nullopt;
    if (!png)
        return Response::notFound();
    return { .contentType = "image/png", .body = *png };
}

Response SocialNetwork::graph(const Call& call)
{
    const auto path = split(call.pathText("path"), "/");
    if (path.size() == 2 && path[1] == "picture" && call.request().method == "GET")
        return picture(path[0]);
    const SocialIdentity me = _identities.holderOf(call.text("access_token"));
    const std::string method = call.optionalText("method").value_or(call.request().method);
    if (method == "DELETE")
        return Response::json(remove(me, path.front()));
    return Response::json(method == "POST" ? post(me, path, call) : get(me, path, call));
}

Json SocialNetwork::get(const SocialIdentity& me, const std::vector<std::string>& path, const Call& call)
{
    const bool isMe = path[0] == "me" || path[0] == me.id;
    if (path.size() == 1) {
        const auto identity = isMe ? me : required(_identities.find(path[0]), errors::NOT_FOUND);
        Json answer = profile(identity);
        const auto fields = namesIn(call, "fields");
        const auto asks = [&](std::string_view field) { return std::ranges::count(fields, field) > 0; };
        if (isMe && asks("permissions"))
            answer["permissions"] = permissionsOf(me);
        if (isMe && asks("apprequests"))
            answer["apprequests"] = requestsTo(me);
        return answer;
    }
    require(isMe, errors::NOT_FOUND);
    if (path[1] == "friends" || path[1] == "invitable_friends")
        return friends(me, path[1] == "friends");
    if (path[1] == "apprequests")
        return requestsTo(me);
    if (path[1] == "likes" && path.size() == 3) {
        const bool likes = _core.db().exists(
            "SELECT 1 FROM social_likes WHERE identity = ? AND object = ?", me.id, "page:" + path[2]);
        return listOf(likes ? Json::array({ { { "id", path[2] } } }) : Json::array());
    }
    throw ApiError(errors::NOT_FOUND);
}

Json SocialNetwork::post(const SocialIdentity& me, const std::vector<std::string>& path, const Call& call)
{
    const bool isMe = path[0] == "me" || path[0] == me.id;
    if (isMe && path.size() == 1) {
        const Json batch = call.json("batch");
        require(batch.is_array() && batch.size() <= Call::LONGEST_LIST);
        Json answers = Json::array();
        for (const Json& step : batch) {
            require(textAt(step, "method") == "DELETE");
            answers.push_back({ { "code", 200 }, { "body", toJsonText(remove(me, textAt(step, "relative_url"))) } });
        }
        return answers;
    }
    if (isMe && path[1] == "apprequests")
        return sendRequest(me, call);
    if (isMe && path[1] == "permissions") {
        for (const auto& permission : namesIn(call, "permissions"))
            _core.db().run("INSERT OR IGNORE INTO social_grants VALUES (?, ?)", me.id, permission);
        return permissionsOf(me);
    }
    if (isMe && path[1] == "og.likes")
        return like(me, call.text("object"));
    if (isMe && path[1] == "likes" && path.size() == 3)
        return like(me, "page:" + path[2]);

    // Actions and posts on a wall are kept, but nobody here reads them.
    require(isMe || path.back() == "feed", errors::NOT_FOUND);
    const std::string id = randomDigits(ID_LENGTH);
    _core.db().run("INSERT INTO social_stories VALUES (?, ?, ?, ?)", id, me.id, join(path, "/"), _core.now());
    return { { "id", id } };
}

Json SocialNetwork::remove(const SocialIdentity& me, const std::string& id)
{
    const auto underscore = id.find('_');
    const int removed = underscore == std::string::npos
        ? _core.db().run("DELETE FROM social_likes WHERE id = ? AND identity = ?", id, me.id)
        : _core.db().run("DELETE FROM social_requests WHERE id = ? AND recipient = ?", id.substr(0, underscore),
            id.substr(underscore + 1));
    return { { "success", removed > 0 } };
}

Json SocialNetwork::profile(const SocialIdentity& identity) const
{
    const auto user = _users.findBySocialId(identity.id);
    return {
        { "id", identity.id },
        { "name", trim(identity.firstName + " " + identity.lastName) },
        { "first_name", identity.firstName },
        { "last_name", identity.lastName },
        { "picture", { { "data", { { "url", identity.pictureUrl }, { "is_silhouette", false } } } } },
        { "installed", user && _users.hasSignedUp(*user) },
    };
}

Json SocialNetwork::friends(const SocialIdentity& me, bool whoPlay) const
{
    Json people = Json::array();
    for (const auto& identity : _identities.all()) {
        Json person = profile(identity);
        if (identity.id != me.id && flagAt(person, "installed") == whoPlay)
            people.push_back(std::move(person));
    }
    return listOf(people);
}

Json SocialNetwork::requestsTo(const SocialIdentity& me) const
{
    Json requests = Json::array();
    for (const auto& [id, sender, message, data, createdAt] :
        _core.db().all<std::string, std::string, std::string, std::optional<std::string>, double>(
            "SELECT id, sender, message, data, created_at FROM social_requests WHERE recipient = ? ORDER BY created_at",
            me.id)) {
        const auto from = _identities.find(sender);
        Json request = {
            { "id", id + "_" + me.id },
            { "message", message },
            { "created_time", createdAt },
            { "from", { { "id", sender }, { "name", from ? trim(from->firstName + " " + from->lastName) : "" } } },
        };
        if (data)
            request["data"] = *data;
        requests.push_back(std::move(request));
    }
    return listOf(requests);
}

Json SocialNetwork::permissionsOf(const SocialIdentity& me) const
{
    Json granted = Json::array();
    for (const auto& permission :
        _core.db().all<std::string>("SELECT permission FROM social_grants WHERE identity = ?", me.id))
        granted.push_back({ { "permission", permission }, { "status", GRANTED } });
    return listOf(granted);
}

Json SocialNetwork::sendRequest(const SocialIdentity& me, const Call& call)
{
    const std::string message = call.optionalText("message").value_or("");
    const auto data = call.optionalText("data");
    // Its id lets the recipient claim what the request offers, so it must not be guessed.
    const std::string id = randomDigits(ID_LENGTH + 1);
    Json recipients = Json::array();
    for (const auto& recipient : namesIn(call, "to")) {
        if (recipient != me.id && _identities.find(recipient)) {
            _core.db().run("INSERT OR IGNORE INTO social_requests VALUES (?, ?, ?, ?, ?, ?)", id, me.id, recipient,
                message, data, _core.now());
            recipients.push_back(recipient);
        }
    }
    require(!recipients.empty());
    return { { "request", id }, { "to", recipients } };
}

Json SocialNetwork::like(const SocialIdentity& me, const std::string& object)
{
    if (const auto id
        = _core.db().find<std::string>("SELECT id FROM social_likes WHERE identity = ? AND object = ?", me.id, object))
        return { { "error", { { "message", "You like this already, with the like of id: " + *id } } } };
    const std::string id = randomDigits(ID_LENGTH);
    _core.db().run("INSERT INTO social_likes VALUES (?, ?, ?)", id, me.id, object);
    return { { "id", id } };
}

}
