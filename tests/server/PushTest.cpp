/*
 * Follows notifications from a game, a message or a nudge to the phone of the player concerned,
 * and checks when they must stay away. The phone is played by polling the channel named after its
 * device token, from a cursor that moves on with every look. A test therefore empties the channel
 * first, acts, and then looks at what is new.
 */
#include "GameBackendTest.h"
#include "server/services/PubSub.h"

namespace ombrix {
namespace {

/// Bob's phone, registered with the push service and reported by his app.
class PushTest : public GameBackendTest {
protected:
    void SetUp() override
    {
        GameBackendTest::SetUp();
        // The push service hands out the token, and only Bob's report of it to the server ties the
        // phone to him.
        _token = textAt(Json::parse(request({ .target = server::Push::REGISTER_PATH }).body), "token");
        succeed(bob, "/client/init", { { "deviceToken", _token }, { "fields", Json::array() } });
    }

    /// The texts of the notifications that reached Bob's phone since the last call.
    std::vector<std::string> notified()
    {
        const FormFields form = {
            { "subscribeKey", "ombrix-realtime" },
            { "channels", toJsonText(Json::array({ _token })) },
            { "cursor", _cursor },
        };
        const Json answer
            = Json::parse(request({ .target = server::PubSub::POLL_PATH, .body = encodeForm(form) }).body);
        // Moving on means that a notification is returned once only. The first call starts at "0"
        // and so also returns whatever has been delivered so far.
        _cursor = textAt(answer, "cursor");
        std::vector<std::string> texts;
        for (const Json& delivery : answer["messages"])
            texts.push_back(textAt(member(delivery, "message", "notification"), "text"));
        return texts;
    }

    std::string _token;

private:
    std::string _cursor = "0";
};

TEST_F(PushTest, TurnsNudgesAndMessagesReachThePhoneOfTheirRecipient)
{
    notified();
    playFirst(ada, bob.id, { .right = 6 });
    EXPECT_THAT(notified(), testing::ElementsAre("ada has played. Your turn!"));

    say(ada, connect(ada, bob.id), "See you at the gate");
    EXPECT_THAT(notified(), testing::ElementsAre("ada: See you at the gate"));

    // Bob's own move and his own message tell him nothing.
    playSecond(bob, recordFor(bob)["data"]["currentQuiz"], { .right = 4 });
    say(bob, contact, "Well played");
    EXPECT_TRUE(notified().empty());
}

TEST_F(PushTest, AMessageNotifiesOnlyWhereTheSenderAllowsItAndTheChatIsNotSilenced)
{
    // Returns how many notifications one message caused. Null leaves canNotify out altogether, to
    // test the default.
    const auto send = [&](const Json& canNotify) {
        Json fields = { { "type", "text" }, { "data", "Hello" } };
        if (!canNotify.is_null())
            fields["canNotify"] = toJsonText(canNotify);
        succeed(ada, "/contact/id/" + contact + "/message/send", fields);
        return notified().size();
    };
    notified();
    EXPECT_EQ(send(nullptr), 1u);
    EXPECT_EQ(send(true), 1u);
    EXPECT_EQ(send(false), 0u);

    succeed(bob, "/contact/id/" + contact + "/update", { { "newMessageNotif", "false" } });
    EXPECT_EQ(send(true), 0u);
    // All four messages are in the chat, though only two of them were notified: silence affects
    // the phone and not the delivery.
    EXPECT_EQ(succeed(bob, "/contact/id/" + contact + "/message/get")["messages"].size(), 4u);
}

TEST_F(PushTest, ANudgeGoesOnlyInTheSendersNameAndOnlyToThoseWhoWantThem)
{
    const auto nudge = [&](const std::string& senderId) {
        // Uses call and not succeed, because a nudge may be turned down here and only its effect
        // on the phone counts.
        call(ada, "/client/notification/send",
            { { "recipientId", bob.id }, { "text", "Your turn" }, { "senderId", senderId } });
        return notified().size();
    };
    notified();
    EXPECT_EQ(nudge(ada.id), 1u);
    // Ada gives Bob's id as the sender, and nothing may arrive in a name that is not hers.
    EXPECT_EQ(nudge(bob.id), 0u);
    succeed(bob, "/user/account/update", { { "hasPushEnabled", false } });
    EXPECT_EQ(nudge(ada.id), 0u);
    // With push switched off, turns in a game are silent as well as nudges.
    playFirst(ada, bob.id, { .right = 6 });
    EXPECT_TRUE(notified().empty());
}

TEST_F(PushTest, APhoneHearsItsUserOnlyWhileTheSessionThatReportedItLasts)
{
    const std::string digest = backend.server().passwords.digestOf("secret");
    // Works only once a reset has given Bob the password "secret". Each login opens another
    // session beside those that exist.
    const auto logIn = [&] {
        return textAt(
            call("/user/account/authenticate", { { "email", bob.email }, { "passwordHash", digest } }), "authToken");
    };
    const auto hearsBob = [&] {
        // Throws away what came earlier, so that only the message below can count.
        notified();
        say(ada, contact, "Are you there?");
        return !notified().empty();
    };
    EXPECT_TRUE(hearsBob());

    succeed(bob, "/user/account/logout");
    EXPECT_FALSE(hearsBob()) << "logged out";

    resetPassword(bob.email, "secret");
    // The logout ended the session of the old token, so the fixture's player needs the new one for
    // later calls.
    bob.token = logIn();
    // The device token is the same as before. Reporting it again ties it to the new session.
    succeed(bob, "/client/init", { { "deviceToken", _token }, { "fields", Json::array() } });
    EXPECT_TRUE(hearsBob()) << "logged in again";

    // Another phone of Bob's sets his password, which ends every session but its own.
    succeed({ bob.id, logIn() }, "/user/account/password/update", { { "newPasswordHash", digest } });
    EXPECT_FALSE(hearsBob()) << "after a password change elsewhere";

    bob.token = logIn();
    succeed(bob, "/client/init", { { "deviceToken", _token }, { "fields", Json::array() } });
    // The password stays the same, and yet the reset must end the session and silence the phone.
    resetPassword(bob.email, "secret");
    EXPECT_FALSE(hearsBob()) << "after a reset";
}

}
}
