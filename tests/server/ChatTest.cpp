/*
 * Checks messages, uploads and groups between two connected players, both by the answers they get
 * and by what is pushed to Bob. The fixture connects Ada and Bob and subscribes Bob to his channel
 * once; pushedToBob then polls that channel and remembers how far it has read. Each poll therefore
 * covers only what happened since the one before, and the order of actions and polls matters in
 * every test that counts pushes.
 */
#include "support/BackendTest.h"

namespace ombrix {
namespace {

class ChatTest : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        ada = signUp("ada");
        bob = signUp("bob");
        contact = connect(ada, bob.id);
        base = "/contact/id/" + contact + "/message/";
        // The channel is kept as it was at this moment, which the password reset test depends on.
        _bobsChannel = succeed(bob, "/realtime/subscribe")["channel"];
    }

    /// What has been published to Bob since the last call.
    std::vector<Json> pushedToBob()
    {
        const FormFields form = {
            { "subscribeKey", textAt(_bobsChannel, "subscribeKey") },
            { "channels", toJsonText(_bobsChannel["channelNames"]) },
            { "cursor", _cursor },
        };
        // The poll carries only the subscribe key and the channel names, not Bob's session, so it
        // works for whoever holds them.
        const Json answer = Json::parse(request({ .target = "/pubsub/poll", .body = encodeForm(form) }).body);
        // Without the new cursor the next poll would deliver the same messages again.
        _cursor = textAt(answer, "cursor");
        std::vector<Json> messages;
        for (const Json& delivery : answer["messages"])
            messages.push_back(delivery["message"]);
        return messages;
    }

    Player ada;
    Player bob;
    std::string contact;
    std::string base;

private:
    Json _bobsChannel;
    std::string _cursor = "0";
};

TEST_F(ChatTest, AMessageSentTwiceIsStoredAndPushedOnce)
{
    Json fields = { { "type", "text" }, { "data", "Ciao 👋" }, { "sentStamp", "1.5" },
        { "appData", { { "pollId", nullptr } } } };
    const Json message = succeed(ada, base + "send", fields)["message"];
    // The clock moves on, so an equal message, time included, must be the stored one and not a
    // second.
    wait(2000);
    EXPECT_EQ(succeed(ada, base + "send", fields)["message"], message);
    EXPECT_EQ(message["appData"], fields["appData"]);

    const auto pushed = pushedToBob();
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(member(pushed[0], "contact", "userId"), ada.id);
    const Json& chat = member(pushed[0], "contact", "chat");
    EXPECT_EQ(chat["messages"], Json::array({ message }));
    EXPECT_EQ(chat["latestMessage"], message);
    // The repeated message must not raise the unread count either.
    EXPECT_EQ(chat["nbUnread"], 1);

    // The sentStamp stays the same; the different text alone makes this a new message with a time
    // of its own.
    fields["data"] = "Another in the same instant";
    EXPECT_NE(succeed(ada, base + "send", fields)["message"]["sentAt"], message["sentAt"]);
}

TEST_F(ChatTest, MessagesOfOneInstantPageBackWithoutGapAndOverlapByOne)
{
    for (int number = 1; number <= 45; ++number)
        say(number % 2 ? ada : bob, contact, std::to_string(number));

    // Pages hold up to 20 messages, newest first: 45 to 26, 26 to 7, and the remaining 7 to 1.
    const std::tuple<int, int, bool> expectedPages[] = { { 45, 26, true }, { 26, 7, true }, { 7, 1, false } };
    Json fields = Json::object();
    for (const auto& [newest, oldest, hasMore] : expectedPages) {
        const Json page = succeed(bob, base + "get", fields);
        const Json& messages = page["messages"];
        ASSERT_EQ(std::ssize(messages), newest - oldest + 1);
        EXPECT_EQ(intAt(messages.front(), "data"), newest);
        EXPECT_EQ(page["hasMore"], hasMore);
        // Messages sent in the same instant are still spaced by 0.002 or more. Adding 0.001 to the
        // oldest time of a page thus includes that message again but not the next newer one, which
        // gives the overlap of exactly one.
        EXPECT_GE(numberAt(messages[0], "sentAt") - numberAt(messages[1], "sentAt"), 0.002);
        fields["olderThan"] = numberAt(messages.back(), "sentAt") + 0.001;
    }
}

TEST_F(ChatTest, TheReadMarkOnlyAdvancesAndNeverPastTheLatestMessage)
{
    const Json first = say(ada, contact, "One")["message"]["sentAt"];
    say(ada, contact, "Two");
    // Sets Bob's mark and then asks separately how much is left unread, so the count comes from
    // what was stored.
    const auto unreadAfterMark = [&](const Json& time) {
        succeed(bob, base + "read", { { "messageSentAt", time } });
        return succeed(bob, base + "get")["nbUnread"];
    };

    EXPECT_EQ(unreadAfterMark(first), 1);
    EXPECT_EQ(member(succeed(ada, base + "get"), "readTimes", bob.id), first);
    // A time far in the future is cut back to the latest message. Otherwise "Three" would count as
    // read below; and if the mark could go back, all three messages would be unread there instead
    // of one.
    EXPECT_EQ(unreadAfterMark(1e300), 0);
    say(ada, contact, "Three");
    EXPECT_EQ(unreadAfterMark(-1e300), 1);
    // The mark is set before the count is taken, so the same answer already says 0.
    EXPECT_EQ(succeed(bob, base + "get", { { "markAsRead", true } })["nbUnread"], 0);
}

TEST_F(ChatTest, UploadingAVideosContentSendsItsMessage)
{
    const Json upload = succeed(ada, base + "initUpload",
        { { "contentType", "video/mp4" }, { "previewType", "image/jpg" }, { "previewMeta", { { "width", 4 } } } });
    const auto pathOf = [](const Json& url) { return Url::parse(toText(url)).value().path; };
    // The length is given because the first byte is zero and would otherwise end the string.
    const std::string bytes("\0\xff\x01", 3);

    request({ "POST", pathOf(upload["preview"]["uploadUrl"]), "preview" });
    // The preview alone sends nothing; the message waits for the content.
    EXPECT_TRUE(pushedToBob().empty());
    // The second upload to the same address neither sends another message nor replaces the bytes,
    // as the checks below show.
    for (const std::string& body : { bytes, std::string("swapped") })
        request({ "POST", pathOf(upload["content"]["uploadUrl"]), body });

    const auto pushed = pushedToBob();
    ASSERT_EQ(pushed.size(), 1u);
    // The message's data is itself JSON in text form and has to be parsed again.
    const Json content = Json::parse(textAt(member(pushed[0], "contact", "chat", "latestMessage"), "data"));
    EXPECT_EQ(content["preview"]["width"], 4);
    EXPECT_EQ(request({ "GET", pathOf(content["url"]) }).body, bytes);
    EXPECT_EQ(call(ada, base + "initUpload", { { "contentType", "text/html" } })["error"], "INVALID_INPUT");
}

TEST_F(ChatTest, AMemberFollowsAGroupFromItsCreationToLeavingIt)
{
    const Json creation = { { "identifiers", { "email_" + bob.email, "email_cy@example.com" } }, { "topic", "Rome" } };
    const Json group = succeed(ada, "/group/create", creation)["group"];
    const std::string path = "/group/" + textAt(group, "groupId");
    // The same creation sent twice gives the same group, not a second one.
    EXPECT_EQ(succeed(ada, "/group/create", creation)["group"], group);
    // Bob's address belongs to an account, so he is a member at once, while the unknown one stays
    // pending.
    EXPECT_EQ(group["pendingIdentifiers"], Json::array({ "email_cy@example.com" }));
    EXPECT_EQ(pushedToBob().at(0)["group"]["userIds"], (Json::array({ ada.id, bob.id })));

    // The first update causes two pushes, the changed group and a message about it in the chat.
    // The second changes nothing and pushes nothing.
    for (int repeat = 0; repeat < 2; ++repeat)
        succeed(ada, path + "/update", { { "topic", "Turin" } });
    const auto renaming = pushedToBob();
    ASSERT_EQ(renaming.size(), 2u);
    EXPECT_EQ(renaming[0]["group"]["topic"], "Turin");
    EXPECT_EQ(member(renaming[1], "group", "chat", "latestMessage", "data"),
        R"({"type":"UPDATE_GROUP_TOPIC","topic":"Turin"})");

    // Leaving twice is no error.
    for (int repeat = 0; repeat < 2; ++repeat)
        succeed(ada, path + "/leave");
    EXPECT_EQ(pushedToBob().at(0)["group"]["userIds"], Json::array({ bob.id }));
    EXPECT_EQ(call(ada, path + "/message/get")["error"], "NOT_FOUND");

    succeed(bob, path + "/leave");
    // When the last member leaves, he is told to delete the group.
    EXPECT_EQ(pushedToBob().at(0)["delete"]["group"], Json::array({ group["groupId"] }));
    // The id of a contact is not accepted in place of a group's.
    EXPECT_EQ(call(bob, "/group/" + contact + "/leave")["error"], "NOT_FOUND");
}

TEST_F(ChatTest, WhoeverKnewTheChannelBeforeAPasswordResetHearsNothingAfterIt)
{
    resetPassword(bob.email, "a new start");
    // Moves the cursor past everything published so far, so that the last poll can only find the
    // message sent next.
    pushedToBob();
    say(ada, contact, "Between us");
    EXPECT_TRUE(pushedToBob().empty());
}

}
}
