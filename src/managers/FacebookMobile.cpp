/*
 * Carries the game's Facebook calls to the native extension and brings the answers back through
 * callbacks. Graph requests pass through request(), while logins, permission prompts and dialogs
 * ask the extension directly. The permissions are kept in a map that each profile request can
 * refresh, and hasPermissions() reads that map without asking Facebook. Logins, pairings and
 * permission prompts each keep their own callbacks, so one kind does not replace those of another.
 */
#include "managers/FacebookMobile.h"

#include "base/Text.h"
#include "kivsdk/utils/KivTools.h"
#include "logic/Game.h"
#include "logic/Logger.h"
#include "logic/constant/GameConstants.h"
#include "platform/Extensions.h"

namespace ombrix {

namespace {

namespace social = extension::social;
using Names = IFacebook::Names;

constexpr std::size_t BATCH_MAX_SIZE = 20;
constexpr auto PERMISSION_GRANTED = "granted";
constexpr auto PERMISSIONS = "permissions";
constexpr auto UNEXPLAINED_ERROR = "Facebook Error";

// Used when a caller names no fields. The permissions are among them, so a default request for the
// player's own profile also refreshes the stored ones.
const Names DEFAULT_FIELDS { "name", "first_name", "last_name", "birthday", "email", "gender", "locale", PERMISSIONS };

void log(std::string_view details)
{
    Logger::info("[Facebook]", details);
}

// The request has already been sent by now; without a callback its answer is simply not passed on.
void deliver(const Future<Json>& answer, IFacebook::AnswerCallback callback)
{
    if (callback)
        answer.onSuccess(std::move(callback));
}

/// Calls the one callback that suits the way a login or a request for permissions has ended. They are taken as a copy,
/// since a callback may start the next request. An end that says nothing counts as an error, because the caller waits
/// under the loading veil for one of the three.
void report(IFacebook::Callbacks callbacks, const Json& completion)
{
    // Success is tested first because confirmPermissions() can set both flags, and a granted
    // permission must not be reported as cancelled.
    if (flagAt(completion, "success")) {
        if (callbacks.onSuccess)
            callbacks.onSuccess();
    } else if (flagAt(completion, "userCancelled")) {
        if (callbacks.onCancel)
            callbacks.onCancel();
    } else if (callbacks.onError) {
        const auto error = textAt(completion, "error");
        callbacks.onError(error.empty() ? UNEXPLAINED_ERROR : error);
    }
}

Json describe(const IFacebook::FeedPost& story)
{
    return {
        { "message", story.message },
        { "name", story.name },
        { "picture", story.picture },
        { "link", story.link },
        { "caption", story.caption },
        { "description", story.description },
    };
}

}

FacebookMobile::FacebookMobile()
    : _extension(social::ID)
{
}

void FacebookMobile::initFacebook(const std::string& appId)
{
    _extension.call(social::SET_LOG_ENABLED, true);
    _extension.call(social::INIT, appId, false, textOrNull(_suffix));
    // A session may still be open from an earlier run, while the map of permissions starts empty.
    // Until this answer arrives hasPermissions() says no to any name.
    if (isLogIn())
        requestMe({ PERMISSIONS });
}

void FacebookMobile::activateApp()
{
    _extension.call(social::ACTIVATE_APP);
}

std::string FacebookMobile::openGraphNameSpace() const
{
    return Game::config().OPENGRAPH_NAMESPACE;
}

bool FacebookMobile::isLogIn() const
{
    return isTruthy(_extension.call(social::IS_SESSION_OPEN));
}

void FacebookMobile::loginWithFacebook(Callbacks callbacks)
{
    _loginCallbacks = std::move(callbacks);
    _extension.ask(social::OPEN_SESSION, GameConstants::FACEBOOK_READ_PERMISSIONS, false)
        .onSuccess(this, [this](const Json& completion) { report(_loginCallbacks, completion); });
}

void FacebookMobile::pairWithFacebook(Callbacks callbacks)
{
    _pairingCallbacks = std::move(callbacks);
    // Opens the session with an empty list of permissions, unlike a login, which asks for the
    // game's read permissions.
    _extension.ask(social::OPEN_SESSION, Names(), false).onSuccess(this, [this](const Json& completion) {
        report(_pairingCallbacks, completion);
    });
}

void FacebookMobile::logout()
{
    // The next account must not inherit what this one had granted.
    _permissions.clear();
    _extension.call(social::CLOSE_SESSION);
}

std::string FacebookMobile::getAccessToken() const
{
    return toText(_extension.call(social::ACCESS_TOKEN));
}

double FacebookMobile::getExpirationTimestamp() const
{
    return toNumber(_extension.call(social::EXPIRATION_TIMESTAMP));
}

// Takes the list under "data" and merges it by name, so that an entry with "email" and "declined"
// makes hasPermissions() refuse "email". Names that are not listed keep their status, and an
// answer without "data" empties the map.
void FacebookMobile::storePermissions(const Json& permissions)
{
    if (!hasMember(permissions, "data"))
        _permissions.clear();
    for (const Json& entry : elements(member(permissions, "data")))
        _permissions[textAt(entry, "permission")] = textAt(entry, "status");
}

bool FacebookMobile::hasPermissions(const Names& permissions) const
{
    // An empty list gives true. A name that is unknown, or has any status but "granted", gives
    // false.
    return std::ranges::all_of(permissions, [this](const std::string& name) {
        return _permissions.contains(name) && _permissions.at(name) == PERMISSION_GRANTED;
    });
}

void FacebookMobile::askPublishPermissions(const Names& permissions, Callbacks callbacks)
{
    askPermissions(social::REAUTHORIZE_PUBLISH, permissions, std::move(callbacks));
}

void FacebookMobile::askReadPermissions(const Names& permissions, Callbacks callbacks)
{
    askPermissions(social::REAUTHORIZE_READ, permissions, std::move(callbacks));
}

// Shared by the read and publish prompts, which differ in the native function and use the same
// stored callbacks.
void FacebookMobile::askPermissions(const char* function, const Names& permissions, Callbacks callbacks)
{
    _permissionCallbacks = std::move(callbacks);
    _extension.ask(function, permissions).onSuccess(this, [this, permissions](const Json& completion) {
        // Success of the prompt does not say which permissions were given, so it is checked
        // against the profile before the caller hears of it. Other endings are reported directly.
        if (flagAt(completion, "success"))
            confirmPermissions(permissions);
        else
            report(_permissionCallbacks, completion);
    });
}

void FacebookMobile::confirmPermissions(const Names& permissions)
{
    // requestMe() attaches its own listener first, so the map is already refreshed when this one
    // reads it.
    requestMe({ PERMISSIONS }).onSuccess(this, [this, permissions](const Json& me) {
        // Three endings come out of two flags. All permissions granted gives onSuccess; a profile
        // that lacks one gives onCancel; no profile, with the permissions not already known as
        // granted, gives onError with the default text.
        report(
            _permissionCallbacks, { { "success", hasPermissions(permissions) }, { "userCancelled", !me.is_null() } });
    });
}

void FacebookMobile::getMyUserInfo(AnswerCallback callback, const Names& fields)
{
    log("get me info");
    deliver(requestMe(fields), std::move(callback));
}

void FacebookMobile::getUserInfo(const std::string& userId, AnswerCallback callback, const Names& fields)
{
    log("get user info " + userId);
    deliver(requestFields(userId, fields), std::move(callback));
}

void FacebookMobile::getFriends(AnswerCallback callback)
{
    log("get friends");
    deliver(requestFields("me/friends", { "first_name", "last_name", "picture" }), std::move(callback));
}

void FacebookMobile::getInvitableFriends(AnswerCallback callback)
{
    if (isFacebookSupported())
        log("get invitable friends");
    deliver(
        requestFields("me/invitable_friends", { "first_name", "last_name", "name", "picture" }), std::move(callback));
}

void FacebookMobile::inviteFriends(
    const std::string& message, const Names& friendsArray, AnswerCallback callback, const Json& data)
{
    log("invite friends");
    openRequestDialog(message, friendsArray, data, std::move(callback));
}

void FacebookMobile::sendFrictionlessRequest(const std::string& message, const std::string& actionType,
    const std::string& objectId, const Names& friendsArray, AnswerCallback callback)
{
    log("send request");
    Json data;
    // An empty type or id is left out of the request instead of being sent as empty text.
    if (!actionType.empty())
        data["action_type"] = actionType;
    if (!objectId.empty())
        data["object_id"] = objectId;
    openRequestDialog(message, friendsArray, data, std::move(callback));
}

void FacebookMobile::openRequestDialog(
    const std::string& message, const Names& friendsArray, const Json& data, AnswerCallback callback)
{
    // With nobody to ask, no dialog opens and the callback is not called, so a caller must not
    // wait for it.
    if (friendsArray.empty())
        return;
    // The recipients travel as one text, such as "12,34". The caller's data is added afterwards
    // and replaces a parameter of the same name.
    Json parameters = { { "message", message }, { "to", join(friendsArray, ",") }, { "frictionless", "1" } };
    for (const auto& [name, value] : entries(data))
        parameters[name] = value;
    deliver(_extension.ask(social::DIALOG, social::REQUEST_DIALOG, parameters), std::move(callback));
}

// Fetches the pending requests, then deletes them with a single batch call. With 25 of them, the
// first 20 that have an id go into the batch and the rest remain for a later call.
void FacebookMobile::deleteInvites()
{
    request("me/apprequests").onSuccess(this, [this](const Json& answer) {
        Json batch = Json::array();
        for (const Json& invite : elements(member(answer, "data"))) {
            if (const auto id = textAt(invite, "id"); !id.empty() && batch.size() < BATCH_MAX_SIZE)
                batch.push_back({ { "method", "DELETE" }, { "relative_url", id } });
        }
        // The batch is passed as JSON text inside one parameter, and an empty one is not sent.
        if (!batch.empty())
            request("me", { { "batch", toJsonText(batch) } }, "POST");
    });
}

void FacebookMobile::post(const FeedPost& story, AnswerCallback callback)
{
    Json parameters = describe(story);
    // Without a recipient the parameter is left out altogether.
    if (!story.to.empty())
        parameters["to"] = story.to;
    deliver(_extension.ask(social::DIALOG, social::FEED_DIALOG, parameters), std::move(callback));
}

void FacebookMobile::shareLink(const std::string& link, const std::string& name, const std::string& caption,
    const std::string& description, const std::string& pictureUrl)
{
    // Prefers the native share dialog and falls back on the feed dialog, where the story has no
    // recipient and no callback.
    if (isTruthy(_extension.call(social::CAN_PRESENT_SHARE_DIALOG)))
        _extension.call(social::SHARE_LINK_DIALOG, link, name, caption, description, pictureUrl);
    else
        post({ .name = name, .picture = pictureUrl, .link = link, .caption = caption, .description = description });
}

void FacebookMobile::postWithGraphApi(const FeedPost& story, AnswerCallback)
{
    log("postWithGraphApi");
    Json parameters = describe(story);
    parameters["actions"] = story.actions;
    // A recipient of "42" gives the path "42/feed", and an empty one gives "me/feed". Unlike the
    // dialog, this request carries the story's actions.
    request((story.to.empty() ? "me" : story.to) + "/feed", parameters, "POST");
}

void FacebookMobile::postOGAction(
    const std::string& nameSpace, const std::string& action, const Json& parameters, const std::string& method)
{
    log("postOGAction");
    // On Android an action without the publish permission is dropped before any request. Other
    // platforms send it without this check.
    if (KivTools::isAndroid() && !hasPermissions({ GameConstants::FACEBOOK_PUBLISH_PERMISSIONS }))
        return;
    // A namespace "quiz" with the action "play" gives "me/quiz:play"; with no namespace it is
    // "me/play".
    const auto path = "me/" + (nameSpace.empty() ? action : nameSpace + ":" + action);
    request(path, parameters, method).onSuccess([](const Json& answer) { log(toJsonText(answer)); });
}

void FacebookMobile::likeOnFacebookAction(const std::string&, const Json& parameters, AnswerCallback callback)
{
    log("like");
    deliver(request("me/og.likes", parameters, "POST"), std::move(callback));
}

void FacebookMobile::unlikeOnFacebookAction(const std::string& likeActionId)
{
    log("unlike");
    // The id of the like action is itself the path to delete.
    request(likeActionId, nullptr, "DELETE");
}

void FacebookMobile::fetchLikePageOnFacebook(const std::string& pageId)
{
    request("me/likes/" + pageId).onSuccess(this, [this](const Json& answer) {
        // A page that is not liked yields no entry here, so nothing is added. Earlier finds stay
        // in the set.
        for (const Json& page : elements(member(answer, "data"))) {
            if (hasMember(page, "id"))
                _likedPages.insert(textAt(page, "id"));
        }
    });
}

Future<Json> FacebookMobile::request(const std::string& path, const Json& parameters, const std::string& method)
{
    return _extension.ask(social::REQUEST, path, parameters, method);
}

Future<Json> FacebookMobile::requestFields(const std::string& path, const Names& fields)
{
    // The names become one parameter, for example "first_name,last_name,picture".
    return request(path, { { "fields", join(fields.empty() ? DEFAULT_FIELDS : fields, ",") } });
}

Future<Json> FacebookMobile::requestMe(const Names& fields)
{
    return requestFields("me", fields).onSuccess(this, [this](const Json& me) {
        // An answer to a request that did not include permissions must leave the map alone;
        // passing its null on would empty it.
        if (const Json& permissions = member(me, PERMISSIONS); !permissions.is_null())
            storePermissions(permissions);
    });
}

}
