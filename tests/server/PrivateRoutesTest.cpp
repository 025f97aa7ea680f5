/*
 * Checks that private routes turn away whoever should not call them, or calls them wrongly,
 * without touching the database. A table holds working calls for the private routes, and one test
 * compares it with the router so that a new route cannot be forgotten. The other test stages fresh
 * players for every row, spoils the call in one way after another, and makes it properly at the
 * end. That last success shows that the refusals came from what was spoiled and not from a faulty
 * row.
 */
#include "base/Text.h"
#include "server/Server.h"
#include "support/BackendTest.h"

namespace ombrix {
namespace {

// Says what happens when another signed-up player makes the caller's call, with the caller's ids
// in it. Only IsRefused is put to the test; a MayCall row is simply not tried with a stranger.
enum Stranger { MayCall, IsRefused };

/// A call that succeeds, with only the fields that it cannot do without. In both texts `{me}` is the caller, `{email}`
/// their address, `{user}` another player, `{contact}` their contact, `{group}` their group, and `{code}` what was
/// texted to the caller's
/// `{number}`.
struct Sample {
    // Compared letter by letter with the router's pattern less its "/api", so the names in braces
    // must be the router's own.
    std::string pattern;
    Stranger stranger;
    // JSON as text, which is parsed only once its names have been filled in. Every field at the
    // top level must be required, because the test removes each in turn and expects INVALID_INPUT.
    std::string fields = "{}";
    /// Stands for the `{user}` of the pattern.
    std::string user = "{user}";
};

// clang-format off
const Sample SAMPLES[] = {
    { "/client/init", MayCall, R"({"fields": ["users"]})" },
    { "/client/refresh", MayCall, R"({"latestUpdateTime": 1})" },
    { "/client/notification/send", IsRefused, R"({"recipientId": "{user}", "text": "Your turn"})" },
    { "/realtime/subscribe", MayCall },
    { "/tracking/link/encode", MayCall, R"({"url": "https://example.com"})" },

    { "/user/account/logout", MayCall },
    { "/user/account/update", MayCall, R"({"hasPushEnabled": false})" },
    { "/user/account/update", MayCall, R"({"privacySettings": {"showGender": true}})" },
    { "/user/account/password/update", MayCall, R"({"newPasswordHash": "digest"})" },
    { "/user/account/pairing/add", MayCall, R"({"email": "{me}@example.com"})" },
    { "/user/account/pairing/confirm", IsRefused, R"({"phoneNumber": "{number}", "code": "{code}"})" },
    { "/user/account/pairing/delete", MayCall, R"({"phoneNumber": "{number}"})" },
    { "/user/account/allocate", MayCall, R"({"facebookId": "77"})" },
    { "/user/{user}/update", IsRefused, "{}", "{me}" },
    { "/user/{user}/get", MayCall },
    { "/user/{user}/report", MayCall, R"({"reason": "spam"})" },
    { "/user/get", MayCall, R"({"userIds": ["{user}"]})" },
    { "/user/search", MayCall, R"({"usernames": ["ombot"]})" },

    { "/contact/list", MayCall },
    { "/contact/get", MayCall, R"({"contactIds": ["{contact}"]})" },
    { "/contact/suggestion/list", MayCall },
    { "/contact/suggestion/{user}/delete", MayCall },
    { "/contact/id/{contact}/block", IsRefused },
    { "/contact/id/{contact}/unblock", IsRefused },
    { "/contact/id/{contact}/update", IsRefused, R"({"newMessageNotif": false})" },
    { "/contact/id/{contact}/message/get", IsRefused },
    { "/contact/id/{contact}/message/read", IsRefused, R"({"messageSentAt": 1})" },
    { "/contact/id/{contact}/message/send", IsRefused, R"({"type": "text", "data": "Hello"})" },
    { "/contact/id/{contact}/message/initUpload", IsRefused, R"({"contentType": "audio/wav"})" },

    { "/group/list", MayCall },
    { "/group/create", MayCall, R"({"userIds": ["{user}"]})" },
    { "/group/{group}/add", IsRefused, R"({"identifiers": ["email_guest@example.com"]})" },
    { "/group/{group}/update", IsRefused, R"({"topic": "Rome"})" },
    { "/group/{group}/leave", IsRefused },
    { "/group/{group}/message/get", IsRefused },
    { "/group/{group}/message/read", IsRefused, R"({"messageSentAt": 1})" },
    { "/group/{group}/message/send", IsRefused, R"({"type": "text", "data": "Hello"})" },
    { "/group/{group}/message/initUpload", IsRefused, R"({"contentType": "audio/wav"})" },

    { "/game/update", IsRefused, R"({"connectionId": "{contact}", "state": "turn_{me}", "data": {}})" },
    { "/game/update", IsRefused, R"({"connectionId": "{contact}", "state": "deleted"})" },
    { "/game/get", IsRefused, R"({"connectionId": "{contact}"})" },
    { "/game/list", MayCall },
    { "/games/list", MayCall },
    { "/multiplayerGame/contact/{contact}/list", IsRefused },
    { "/game/invite", MayCall, R"({"userState": "canPlay", "inviteData": {"fbName": "Zoe Tester"}, "data": {}})" },
    { "/matching/find", MayCall },
    { "/models/get", MayCall, R"({"batch": {"user": ["{user}"]}})" },
    { "/models/set", IsRefused, R"({"update": {"user": {"{me}": {"data": {}}}}})" },
    { "/batching/saveAndTrack/batch", IsRefused, R"({"batch": {"/models/set": {"update": {"user": {"{me}": {"data": {}}}}}}})" },
    { "/shop/list", MayCall },
    { "/shop/purchase", MayCall, R"({"store": "Local", "receipt": {"storeId": "category.102"}})" },
    { "/user/feedback/rate", MayCall, R"({"rate": 3})" },
    { "/user/account/email/welcome", IsRefused, R"({"email": "{email}"})" },
    { "/poll/get", MayCall, R"({"pollIds": ["1"]})" },
};

// Any route under /api that is not private must be listed here, so making one public takes a
// deliberate change to this list. The check runs one way only: a pattern here that no route has
// goes unnoticed.
const std::string PUBLIC_PATTERNS[] = {
    "/app/get", "/time/get", "/client/device/init", "/client/device/login",
    "/nearby/advertise", "/nearby/withdraw", "/nearby/peers",
    "/tracking/event/batch", "/tracking/crosspromo/track",
    "/user/account/create", "/user/account/authenticate", "/user/account/password/reset",
    "/user/email/check", "/user/email/open", "/user/username/check",
};
// clang-format on

class PrivateRoutesTest : public BackendTest {
protected:
    /// Makes a new caller with all that a sample can name, and fills the names into its path and fields.
    std::tuple<Player, std::string, Json> stage(const Sample& sample)
    {
        // Serves as the ending of both usernames and as the phone number, so no two samples of a
        // test share either. The first sample gets "me100", "user100" and the number 100.
        const std::string serial = std::to_string(100 + _stageCount++);
        const Player me = signUp("me" + serial);
        const Player user = signUp("user" + serial);
        // Has to come before the names are gathered, since the code texted to this number is one
        // of them.
        succeed(me, "/user/account/pairing/add", { { "phoneNumber", serial } });
        // The entries of a braced list are evaluated in order, so the two are connected before the
        // group is made.
        const std::pair<std::string, std::string> names[] = {
            { "{me}", me.id },
            { "{email}", me.email },
            { "{user}", user.id },
            { "{contact}", connect(me, user.id) },
            { "{group}", textAt(succeed(me, "/group/create", { { "userIds", { user.id } } })["group"], "groupId") },
            { "{number}", serial },
            { "{code}", textedCode(serial) },
        };

        // The pattern's {user} goes first, because what replaces it may itself be a name. For the
        // row with user "{me}", "/user/{user}/update" becomes "/user/{me}/update", and the loop
        // then puts in the caller's id. A {user} in the fields is left alone here and still means
        // the other player.
        std::string path = replaceAll(sample.pattern, "{user}", sample.user);
        std::string fields = sample.fields;
        for (const auto& [name, value] : names) {
            path = replaceAll(path, name, value);
            fields = replaceAll(fields, name, value);
        }
        // Parsing waits until now so that the ids end up inside ordinary JSON strings.
        return { me, path, Json::parse(fields) };
    }

    /// Returns the error, having checked that there is one and that the database is as it was.
    std::string refusal(const std::function<Json()>& attempt)
    {
        // The attempt is passed as a function so that this copy is taken before it runs.
        const auto before = backend.server().core.db().contents();
        const std::string error = textAt(attempt(), "error");
        EXPECT_NE(error, "");
        // Compared inside EXPECT_TRUE, which keeps the contents of two whole databases out of the
        // failure message.
        EXPECT_TRUE(backend.server().core.db().contents() == before) << "A refused call changed the database";
        return error;
    }

private:
    // GoogleTest makes a new fixture for each test, so the count starts again at zero.
    int _stageCount = 0;
};

TEST_F(PrivateRoutesTest, EveryRouteIsEitherSampledHereOrMeantToBePublic)
{
    for (const server::Route& route : backend.server().core.router().routes()) {
        // Pages and other addresses outside the API have no place in either list.
        if (!route.pattern.starts_with("/api/"))
            continue;
        // Both lists leave the prefix out: "/api/time/get" is looked up as "/time/get".
        const std::string pattern = replaceFirst(route.pattern, "/api", "");
        // At least one row is enough, and several are fine, as for "/user/account/update", which
        // is sampled with different fields.
        if (route.access == server::Access::Private)
            EXPECT_GT(std::ranges::count(SAMPLES, pattern, &Sample::pattern), 0)
                << "SAMPLES needs a row for " << pattern;
        else
            EXPECT_THAT(PUBLIC_PATTERNS, testing::Contains(pattern));
    }
}

// All attempts on a row share one staging. That works because each refusal is checked to have
// changed nothing, so the next attempt starts from the same state.
TEST_F(PrivateRoutesTest, BadTokensStrangersAndBadFieldsGetAnErrorAndChangeNothing)
{
    const Player stranger = signUp("stranger");
    for (const Sample& sample : SAMPLES) {
        SCOPED_TRACE(sample.pattern);
        const auto [me, path, fields] = stage(sample);
        // A second session of the same player, ended at once. The caller's first token must
        // outlive that logout, because the remaining checks use it.
        const Player revoked = { me.id, textAt(succeed(me, "/user/account/authenticate"), "authToken") };
        succeed(revoked, "/user/account/logout");

        // Without any token, and on the next line with one that was valid until the logout.
        EXPECT_EQ(refusal([&] { return call(path, fields); }), "AUTHENTICATION_FAILED");
        EXPECT_EQ(refusal([&] { return call(revoked, path, fields); }), "AUTHENTICATION_FAILED");
        if (sample.stranger == IsRefused) {
            // The stranger's token is good, so the refusal has to be about the contact, group or
            // user and not about the login.
            EXPECT_NE(refusal([&] { return call(stranger, path, fields); }), "AUTHENTICATION_FAILED");
        }

        for (const auto& [name, value] : entries(fields)) {
            SCOPED_TRACE(name);
            // Starts from the full fields each time, so that only one field is wrong.
            Json changed = fields;
            // First the field is missing altogether, then it comes back with a value of the wrong
            // type. An array of userIds is replaced by "{}", and a number such as 1 by "[]".
            changed.erase(name);
            EXPECT_EQ(refusal([&] { return call(me, path, changed); }), "INVALID_INPUT");

            // On the wire everything is a text, so the wrong type for a text is what is not UTF-8.
            changed[name] = value.is_string() ? "\xff" : value.is_array() ? "{}" : "[]";
            EXPECT_EQ(refusal([&] { return call(me, path, changed); }), "INVALID_INPUT");
        }
        // Nothing is spoiled now, and the absence of an error reads as an empty text.
        EXPECT_EQ(textAt(call(me, path, fields), "error"), "");
    }
}

}
}
