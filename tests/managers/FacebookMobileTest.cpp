/*
 * Compares the exact calls that the Facebook manager sends on both phones, and plays the network's
 * answers by hand. Logins, permission requests, graph requests and dialogs are queries, so they
 * stay open until a test answers them. Answers go to the oldest open query first, which means that
 * a test must answer in the order in which the manager asked. What the callbacks report is
 * gathered in one string that the tests compare after each step.
 */
#include "managers/FacebookMobile.h"

#include "DeviceServiceTest.h"
#include "base/Text.h"

namespace ombrix {

namespace {

namespace social = extension::social;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds a graph answer about one permission, shaped as permissions, then data, then a list.
// Json::array makes sure that the single entry stays inside a list.
Json meWith(const std::string& permission, const std::string& status)
{
    const Json entry = { { "permission", permission }, { "status", status } };
    return { { "permissions", { { "data", Json::array({ entry }) } } } };
}

class FacebookMobileTest : public BothPhonesTest {
protected:
    void SetUp() override
    {
        BothPhonesTest::SetUp();
        // Functions outside this set, such as isSessionOpen and canPresentShareDialog, are not
        // answered later but return at once what results holds. The script has to exist before the
        // manager is made below.
        network = &script(social::ID,
            { social::OPEN_SESSION, social::REAUTHORIZE_READ, social::REAUTHORIZE_PUBLISH, social::REQUEST,
                social::DIALOG });
        facebook = make<FacebookMobile>();
    }

    // Empties the outcome and returns callbacks that append to it. Because they append, a second
    // callback in one attempt would show, for example as "successcancelled". They capture the
    // fixture, so they stay valid for the whole test.
    IFacebook::Callbacks noteOutcome()
    {
        outcome.clear();
        return { [this] { outcome += "success"; }, [this] { outcome += "cancelled"; },
            [this](const std::string& error) { outcome += "error: " + error; } };
    }

    ScriptedExtension* network = nullptr;
    Ref<FacebookMobile> facebook;
    std::string outcome;
};

INSTANTIATE_TEST_SUITE_P(Phones, FacebookMobileTest, BOTH_PHONES);

TEST_P(FacebookMobileTest, EveryEndOfALoginCallsExactlyOneCallback)
{
    // A cancelled login stays cancelled even with an error text beside it. An empty error and an
    // unreadable answer both fall back to the general message.
    const std::pair<std::string, std::string> cases[] = {
        { R"({"success": true})", "success" },
        { R"({"userCancelled": true, "error": "x"})", "cancelled" },
        { R"({"error": "APPLICATION_TURNED_OFF"})", "error: APPLICATION_TURNED_OFF" },
        { R"({"success": false, "userCancelled": false, "error": ""})", "error: Facebook Error" },
        { "{garbled", "error: Facebook Error" },
    };
    for (const auto& [completion, expected] : cases) {
        facebook->loginWithFacebook(noteOutcome());
        network->answerText(completion);
        EXPECT_EQ(outcome, expected);
        // Pairing runs through the same endings as a login, but opens the session with an empty
        // list of permissions.
        facebook->pairWithFacebook(noteOutcome());
        network->answerText(completion);
        EXPECT_EQ(outcome, expected);
        EXPECT_THAT(network->takeCalls(),
            ElementsAre(R"(openSessionWithReadPermissions[["email","user_friends"],false])",
                "openSessionWithReadPermissions[[],false]"));
    }
}

TEST_P(FacebookMobileTest, APermissionCountsOnlyOnceTheGraphConfirmsIt)
{
    const std::pair<Json, std::string> cases[] = {
        { nullptr, "error: Facebook Error" },
        { meWith("publish_actions", "declined"), "cancelled" },
        { meWith("publish_actions", "granted"), "success" },
    };
    for (const auto& [me, expected] : cases) {
        facebook->askPublishPermissions({ "publish_actions" }, noteOutcome());
        network->answer({ { "success", true } });
        // The success of the permission request settles nothing yet. The manager then asks the
        // graph, and the second answer decides: null is an error, declined counts as cancelled and
        // granted is the success.
        EXPECT_EQ(outcome, "");
        network->answer(me);
        EXPECT_EQ(outcome, expected);
    }

    facebook->askReadPermissions({ "user_friends" }, noteOutcome());
    // An error ends the attempt at once, even with an empty text; no graph answer is needed for
    // it.
    network->answer({ { "error", "" } });
    EXPECT_EQ(outcome, "error: Facebook Error");
}

TEST_P(FacebookMobileTest, KeepsPermissionsFromAnOpenLoginUntilLogOutOrAnAnswerWithoutThem)
{
    // Since the session is reported as open, initFacebook asks the graph for the permissions right
    // away; that request is the one answered first below.
    network->results[social::IS_SESSION_OPEN] = true;
    facebook->registerSuffix("plus");
    facebook->initFacebook("42");
    EXPECT_THAT(network->takeCalls(),
        ElementsAre("logEnabled[true]", R"(init["42",false,"plus"])", "isSessionOpen",
            R"(requestWithGraphPath["me",{"fields":"permissions"},"GET"])"));
    network->answer(meWith("email", "granted"));
    // Answers add up: this one names only user_friends, yet the email from the answer before is
    // still held afterwards.
    facebook->getMyUserInfo({});
    network->answer(meWith("user_friends", "granted"));
    // This answer is about another user, so its declined email must not touch the player's own
    // permissions.
    facebook->getUserInfo("7", {});
    network->answer(meWith("email", "declined"));
    EXPECT_TRUE(facebook->hasPermissions({ "email", "user_friends" }));

    facebook->getMyUserInfo({});
    // A permissions object without a data list does clear what was held, unlike an answer that
    // merely names another permission.
    network->answer({ { "permissions", Json::object() } });
    EXPECT_FALSE(facebook->hasPermissions({ "email" }));

    // storePermissions takes the inner object, so member strips the outer layer that meWith adds.
    // The permission is put back so that logout has something to remove.
    facebook->storePermissions(member(meWith("email", "granted"), "permissions"));
    facebook->logout();
    EXPECT_FALSE(facebook->hasPermissions({ "email" }));
    EXPECT_EQ(network->takeCalls().back(), "closeSessionAndClearTokenInformation");
}

TEST_P(FacebookMobileTest, OnlyAndroidHoldsBackAnActionWithoutThePermissionToPublish)
{
    facebook->postOGAction("ob", "win", { { "a", 1 } });
    // Without the permission Android sends nothing, while iOS sends the request and leaves the
    // decision to the network.
    EXPECT_EQ(network->takeCalls().size(), isAndroid() ? 0u : 1u);

    facebook->storePermissions(member(meWith("publish_actions", "granted"), "permissions"));
    facebook->postOGAction("ob", "win", { { "a", 1 } });
    // An empty first argument drops the colon as well, which gives me/earn and not me/:earn. The
    // null data is still passed on.
    facebook->postOGAction("", "earn", nullptr);
    EXPECT_THAT(network->takeCalls(),
        ElementsAre(
            R"(requestWithGraphPath["me/ob:win",{"a":1},"POST"])", R"(requestWithGraphPath["me/earn",null,"POST"])"));
}

TEST_P(FacebookMobileTest, DialogsCarryTheirParameters)
{
    // With no one to send to, neither function opens a dialog.
    facebook->inviteFriends("Hi", {});
    facebook->sendFrictionlessRequest("Hi", "turn", "", {});
    EXPECT_THAT(network->takeCalls(), IsEmpty());

    // The recipients are joined by commas, so "1" and "2" become "1,2", and the caller's extra
    // pairs follow after them.
    facebook->inviteFriends("Hi", { "1", "2" }, {}, { { "frictionless", "0" }, { "title", "T" } });
    facebook->sendFrictionlessRequest("Go", "turn", "", { "1" });
    // The same call takes two routes. canPresentShareDialog has no result at first, so the link
    // goes through the feed dialog; once it returns true, shareLinkDialog is used.
    facebook->shareLink("L", "N", "C", "D", "P");
    network->results[social::CAN_PRESENT_SHARE_DIALOG] = true;
    facebook->shareLink("L", "N", "C", "D", "P");
    EXPECT_THAT(network->takeCalls(),
        ElementsAre(R"(dialog["apprequests",{"message":"Hi","to":"1,2","frictionless":"0","title":"T"}])",
            R"(dialog["apprequests",{"message":"Go","to":"1","frictionless":"1","action_type":"turn"}])",
            "canPresentShareDialog",
            R"(dialog["feed",{"message":"","name":"N","picture":"P","link":"L","caption":"C","description":"D"}])",
            "canPresentShareDialog", R"(shareLinkDialog["L","N","C","D","P"])"));
}

TEST_P(FacebookMobileTest, DeletesAtMostTwentyRequestsAndRemembersLikedPages)
{
    // The first two entries have no usable id and must not stop the others. The 25 that follow are
    // more than one batch takes.
    Json requests = Json::array({ "junk", { { "id", nullptr } } });
    for (int id = 1; id <= 25; ++id)
        requests.push_back({ { "id", id } });
    facebook->deleteInvites();
    network->takeCalls();
    // Two requests are open now, so the first answer goes to deleteInvites and the second to the
    // question about the page.
    facebook->fetchLikePageOnFacebook("9");
    network->answer({ { "data", requests } });
    network->answerText(R"({"data": [{"id": "9"}, 4]})");

    const auto batch = network->takeCalls().back();
    EXPECT_THAT(batch, testing::StartsWith(R"(requestWithGraphPath["me",{"batch":"[{\"method\":\"DELETE\")"));
    // Splitting gives one piece more than there are separators: 20 deletions make 21 pieces.
    EXPECT_EQ(split(batch, "relative_url").size() - 1, 20u);
    // Liked pages outlast a log-out, which permissions do not. The bare 4 in the answer was no
    // object with an id, so it does not count as a page.
    facebook->logout();
    EXPECT_TRUE(facebook->isLikingPageOnFacebook("9"));
    EXPECT_FALSE(facebook->isLikingPageOnFacebook("4"));
}

}

}
