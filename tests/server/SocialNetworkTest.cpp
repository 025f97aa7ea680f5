/*
 * Plays a phone's log-in against the server's "/graph/" routes: a person is posted, a session for
 * that person yields an access token, and later requests carry the token as a form field. graph()
 * builds each request, and as() adds the token before handing over to it. Each test gets a fixture
 * and a backend of its own, so it has to make the people it needs first.
 */
#include "base/Text.h"
#include "support/BackendTest.h"

namespace ombrix {
namespace {

/// People of the social network, made and logged in as the phone's sheet does it.
class SocialNetworkTest : public BackendTest {
protected:
    // Puts the fields in the query of a GET and in the body of anything else. A test passes false
    // for `isFromLoopback` to ask as another machine would.
    Json graph(const std::string& method, const std::string& path, FormFields fields, bool isFromLoopback = true)
    {
        server::Request request = { .method = method, .target = "/graph/" + path, .isFromLoopback = isFromLoopback };
        if (method == "GET")
            request.target += "?" + encodeForm(fields);
        else
            request.body = encodeForm(fields);
        // The local variable hides the method of the same name, so the call has to be qualified.
        const auto response = BackendTest::request(request);
        // A body that does not parse as JSON is replaced by the bare status number.
        return parseJson(response.body).value_or(Json(response.status));
    }

    /// A new person's access token.
    std::string logIn(const std::string& firstName, const std::string& permissions = "email,user_friends")
    {
        const Json person = graph("POST", "people", { { "first_name", firstName }, { "last_name", "Tester" } });
        return textAt(graph("POST", "sessions", { { "id", textAt(person, "id") }, { "permissions", permissions } }),
            "access_token");
    }

    Json as(const std::string& token, const std::string& method, const std::string& path, FormFields fields = {})
    {
        // The fields were taken by value, so the token goes into this call's own copy and a caller
        // can use one list for several calls.
        fields.emplace_back("access_token", token);
        return graph(method, path, std::move(fields));
    }

    static std::vector<std::string> namesIn(const Json& list)
    {
        std::vector<std::string> names;
        for (const Json& person : list["data"])
            names.push_back(textAt(person, "first_name"));
        return names;
    }
};

TEST_F(SocialNetworkTest, PeopleAreMadeAndPickedOnThisMachineOnly)
{
    const std::string ada = logIn("Ada");
    const Json me = as(ada, "GET", "me", { { "fields", "name,permissions" } });
    EXPECT_EQ(me["name"], "Ada Tester");
    // These are the two permissions in logIn()'s default, "email,user_friends".
    EXPECT_EQ(me["permissions"]["data"].size(), 2u);
    EXPECT_EQ(me["permissions"]["data"][0]["status"], "granted");
    EXPECT_EQ(textAt(as("forged", "GET", "me"), "error"), "INVALID_FB_TOKEN");

    EXPECT_EQ(namesIn(graph("GET", "people", {})), std::vector<std::string> { "Ada" });
    // To another machine both routes look as if they did not exist, though the same calls work
    // from this one.
    EXPECT_EQ(textAt(graph("GET", "people", {}, false), "error"), "NOT_FOUND");
    EXPECT_EQ(textAt(graph("POST", "sessions", { { "id", textAt(me, "id") } }, false), "error"), "NOT_FOUND");

    // The picture needs no token. It is fetched with request(), since graph() would try to read
    // the image as JSON.
    const auto picture = request({ .method = "GET", .target = "/graph/" + textAt(me, "id") + "/picture?type=square" });
    EXPECT_EQ(picture.contentType, "image/png");
    EXPECT_EQ(textAt(me["picture"]["data"], "url"),
        "https://localhost:47443/graph/" + textAt(me, "id") + "/picture?type=square");
}

TEST_F(SocialNetworkTest, FriendsWhoPlayAreApartFromThoseToInviteAndRequestsReachTheInvited)
{
    const std::string ada = logIn("Ada");
    const std::string bea = logIn("Bea");
    const std::string cy = logIn("Cy");
    // Only Ada gets a game account. Bea therefore finds her among the friends who play and Cy
    // among those to invite, though no step here makes them friends.
    succeed({}, "/user/account/create", { { "fbToken", ada } });
    EXPECT_EQ(namesIn(as(bea, "GET", "me/friends")), std::vector<std::string> { "Ada" });
    EXPECT_EQ(namesIn(as(bea, "GET", "me/invitable_friends")), std::vector<std::string> { "Cy" });
    EXPECT_FALSE(flagAt(as(bea, "GET", "me/invitable_friends")["data"][0], "installed"));

    const std::string cyId = textAt(as(cy, "GET", "me"), "id");
    // No person was made with the id 999, so the answer is expected to name Cy alone.
    const Json sent = as(ada, "POST", "me/apprequests", { { "message", "Play with me" }, { "to", cyId + ",999" } });
    EXPECT_EQ(sent["to"], Json::array({ cyId }));
    const Json requests = as(cy, "GET", "me", { { "fields", "apprequests" } })["apprequests"]["data"];
    ASSERT_EQ(requests.size(), 1u);
    // The receiver sees the id of the request joined to their own: request R to person C is "R_C".
    // The deletion below uses this joined id as its address.
    EXPECT_EQ(textAt(requests[0], "id"), textAt(sent, "request") + "_" + cyId);
    EXPECT_EQ(textAt(requests[0]["from"], "name"), "Ada Tester");

    // A batch is a JSON array sent as text in a single form field, and each entry has its own
    // method and address.
    const Json batch = Json::array({ { { "method", "DELETE" }, { "relative_url", textAt(requests[0], "id") } } });
    as(cy, "POST", "me", { { "batch", toJsonText(batch) } });
    EXPECT_TRUE(as(cy, "GET", "me/apprequests")["data"].empty());
}

TEST_F(SocialNetworkTest, ASecondLikeNamesTheFirstUntilItIsUndone)
{
    const std::string ada = logIn("Ada");
    const FormFields object = { { "object", "https://localhost/facebook/graph/picture/p1" } };
    const std::string likeId = textAt(as(ada, "POST", "me/og.likes", object), "id");
    const std::string refusal = textAt(as(ada, "POST", "me/og.likes", object)["error"], "message");
    // The id of the first like follows the first colon, so a message ending in ": 123" gives "123"
    // once trimmed. Without a colon, npos + 1 wraps to 0 and the whole message is compared.
    EXPECT_EQ(trim(refusal.substr(refusal.find(':') + 1)), likeId);

    // The like is undone by a POST whose `method` field says DELETE. After that the same object
    // can be liked again and gets an id instead of a refusal.
    as(ada, "POST", likeId, { { "method", "DELETE" } });
    EXPECT_NE(textAt(as(ada, "POST", "me/og.likes", object), "id"), "");

    EXPECT_TRUE(as(ada, "GET", "me/likes/2000000000000001")["data"].empty());
    as(ada, "POST", "me/likes/2000000000000001");
    EXPECT_EQ(as(ada, "GET", "me/likes/2000000000000001")["data"].size(), 1u);
}

}
}
