/*
 * Exercises how players find, contact, block and drop one another, mostly through the same calls
 * that an app makes. The fixture signs up Ada and Bob, and each test adds further players as it
 * needs them. Where a call cannot bring about or show a state, the test reaches into the backend's
 * server object, and makes its changes to contacts there inside a transaction. Much is checked
 * from both sides, because one contact is shared by two players but described to each from their
 * own point of view.
 */
#include "server/Server.h"
#include "support/BackendTest.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the keys in the order in which the answer holds them, so an ElementsAre on the result also
// checks the order of the records, such as newest first among the suggestions.
std::vector<std::string> keysOf(const Json& records)
{
    std::vector<std::string> keys;
    for (const auto& [key, record] : entries(records))
        keys.push_back(key);
    return keys;
}

class PeopleTest : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        // Ada signs up before Bob, and both before whoever a test adds, which matters where the
        // newest players are expected first.
        ada = signUp("ada");
        bob = signUp("bob");
    }

    Json search(const Player& seeker, const char* field, const std::string& value)
    {
        return succeed(seeker, "/user/search", { { field, Json::array({ value }) } });
    }

    Json clientInit(const Player& player)
    {
        return succeed(player, "/client/init", { { "fields", { "contacts", "users" } } });
    }

    Player ada;
    Player bob;
};

TEST_F(PeopleTest, EveryWayOfFindingSomebodyLeadsToTheirOneContact)
{
    // He signed up as "bob", so finding "Bob" shows that case does not matter. The id found here
    // is the yardstick for every other way below.
    const std::string contact = textAt(search(ada, "usernames", "Bob")["user"][bob.id], "contactId");

    EXPECT_GT(std::stoll(contact), 1004);
    EXPECT_THAT(keysOf(search(bob, "identifiers", "email_ADA@example.com")["contact"]), ElementsAre(contact));
    EXPECT_THAT(
        keysOf(succeed(ada, "/contact/get", { { "identifier", "kivId_" + bob.id } })["contact"]), ElementsAre(contact));
    // The second id, "42", must not keep Bob's record from coming back.
    EXPECT_EQ(
        member(succeed(ada, "/user/get", { { "userIds", { bob.id, "42" } } }), "users", bob.id, "contactId"), contact);
    // The contact names the other party, so in Bob's view its user is Ada.
    EXPECT_EQ(member(clientInit(bob), "contacts", contact, "userId"), ada.id);
    EXPECT_THAT(keysOf(clientInit(bob)["users"]), ElementsAre(bob.id, ada.id));
    // A third player who knows the id gets an empty list and not an error.
    EXPECT_THAT(keysOf(succeed(signUp("cy"), "/contact/get", { { "contactIds", { contact } } })["contact"]), IsEmpty());
}

TEST_F(PeopleTest, SearchingForNobodyOrOneselfGivesAContactThatIsNotSaved)
{
    // Each identifier is paired with the users expected beside the contact. Only Ada's own address
    // finds one, herself, and even then the contact has no userId.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        { "email_nobody@example.com", {} },
        { "email_@", {} },
        { "facebookId_5", {} },
        { "email_" + ada.email, { ada.id } },
    };
    for (const auto& [identifier, users] : cases) {
        const Json answer = search(ada, "identifiers", identifier);
        EXPECT_EQ(keysOf(answer["user"]), users) << identifier;
        // An assertion, since front() below needs a contact to be there.
        ASSERT_EQ(answer["contact"].size(), 1u);
        EXPECT_EQ(answer["contact"].front()["viaUserIdentifier"], identifier);
        EXPECT_EQ(answer["contact"].front()["isArchived"], true);
        EXPECT_FALSE(hasMember(answer["contact"].front(), "userId"));
    }
    // Ada has made four searches by now, and none of their contacts may have been kept.
    EXPECT_EQ(clientInit(ada)["contacts"], Json::object());
}

TEST_F(PeopleTest, ABlockStopsEverythingBothWaysUntilTheBlockerLiftsIt)
{
    const std::string contact = connect(ada, bob.id);
    const std::string path = "/contact/id/" + contact;
    succeed(ada, path + "/block");
    // Bob's unblock is accepted but lifts nothing, because the block is Ada's. The states below
    // show it.
    succeed(bob, path + "/unblock");

    EXPECT_EQ(member(clientInit(ada), "contacts", contact, "state"), "blocking");
    // Bob still sees "live", so his view of the contact does not tell him that he is blocked.
    EXPECT_EQ(member(clientInit(bob), "contacts", contact, "state"), "live");
    EXPECT_EQ(say(bob, contact, "Hello?")["error"], "NOT_AVAILABLE");
    // The blocker cannot write either, until she lifts the block.
    EXPECT_EQ(say(ada, contact, "Bye")["error"], "NOT_AVAILABLE");
    EXPECT_EQ(call(bob, "/client/notification/send", { { "recipientId", ada.id }, { "text", "Hey" } })["error"],
        "NOT_AVAILABLE");
    EXPECT_EQ(call(bob, "/group/create", { { "userIds", { ada.id } } })["error"], "NOT_AVAILABLE");
    EXPECT_EQ(search(bob, "usernames", "ada")["user"], Json::object());

    succeed(ada, path + "/unblock");
    EXPECT_TRUE(hasMember(say(bob, contact, "Hello?"), "message"));
}

// Compares the list, which is built in bulk, with the records that the server makes singly, after
// giving the contacts unread messages, a block, a hidden field and a bot to differ by.
TEST_F(PeopleTest, TheContactListGivesEveryContactAndUserAsTheyAreAskedForOneByOne)
{
    const Player cy = signUp("cy");
    const std::string withBob = connect(ada, bob.id);
    const std::string withCy = connect(cy, ada.id);
    connect(ada, server::BOT_IDS.front().text());
    say(bob, withBob, "One");
    // The waits set the three messages apart in time. Ada then reads up to the sentAt of "Two",
    // which leaves exactly one unread, "Three".
    wait(10);
    const Json read = say(ada, withBob, "Two")["message"];
    wait(10);
    say(bob, withBob, "Three");
    succeed(ada, "/contact/id/" + withBob + "/message/read", { { "messageSentAt", read["sentAt"] } });
    succeed(ada, "/contact/id/" + withCy + "/block");
    succeed(cy, "/user/" + cy.id + "/update", { { "location", "Turin" } });
    // Cy has a location but hides it, so the bulk list must apply privacy settings too, and show
    // null.
    succeed(cy, "/user/account/update", { { "privacySettings", { { "showLocation", false } } } });

    auto& server = backend.server();
    const auto viewer = *server::UserId::parse(ada.id);
    // Changes the server directly, so it has to open the transaction itself.
    server.core.transact([&] { server.contacts.invite(viewer, "email_zoe@example.com"); });
    const Json list = succeed(ada, "/contact/list");

    const auto contacts = server.contacts.of(viewer);
    // Bob, Cy and the bot. The invitation to Zoe is not among them, and is looked up on its own
    // below.
    ASSERT_EQ(contacts.size(), 3u);
    EXPECT_EQ(list["contacts"].size(), 3u);
    for (const server::Contact& contact : contacts) {
        EXPECT_EQ(list["contacts"][contact.id.text()], server.contacts.record(contact)) << contact.id.text();
        EXPECT_EQ(list["users"][contact.other->text()], server.users.publicRecord(*contact.other)) << contact.id.text();
    }
    const Json bobsChat = member(list, "contacts", withBob, "chat");
    EXPECT_EQ(bobsChat["nbUnread"], 1);
    EXPECT_EQ(bobsChat["latestMessage"]["data"], "Three");
    EXPECT_EQ(bobsChat["readTimes"][ada.id], read["sentAt"]);
    EXPECT_EQ(member(list, "contacts", withCy, "state"), "blocking");
    EXPECT_EQ(member(list, "users", cy.id, "location"), nullptr);

    const auto invitations = server.contacts.invitationsOf(viewer);
    ASSERT_EQ(invitations.size(), 1u);
    const Json invited = server.contacts.records(invitations)[invitations.front().id.text()];
    EXPECT_EQ(invited, server.contacts.record(invitations.front()));
    EXPECT_EQ(invited["viaUserIdentifier"], "email_zoe@example.com");
}

TEST_F(PeopleTest, SuggestionsAreTheThreeLatestPlayersWhoAreFreeToBeChallenged)
{
    const Player cy = signUp("cy");
    const Player di = signUp("di");
    const Player ed = signUp("ed");
    const Player flo = signUp("flo");
    const auto suggested = [&] { return keysOf(succeed(ada, "/contact/suggestion/list")["suggested"]); };
    // Five others have signed up, and the three newest come first to last: Flo, Ed, Di.
    EXPECT_THAT(suggested(), ElementsAre(flo.id, ed.id, di.id));

    // From here each of four players drops out for a different reason: Flo has blocked Ada, Ed is
    // hidden from search, Di was dismissed by Ada, and Cy counts as an opponent already. Only Bob
    // is left to suggest.
    succeed(flo, "/contact/id/" + connect(flo, ada.id) + "/block");
    succeed(ed, "/user/account/update", { { "privacySettings", { { "appearInSearch", false } } } });
    succeed(ada, "/contact/suggestion/" + di.id + "/delete");
    // The listener ignores whose opponents are asked for, so Cy is everybody's. It holds its own
    // copy of the id.
    backend.server().suggestions.listingOpponents.add(
        [id = cy.id](auto& opponents, server::UserId) { opponents.insert(*server::UserId::parse(id)); });
    EXPECT_THAT(suggested(), ElementsAre(bob.id));
    EXPECT_EQ(search(ada, "usernames", "ed")["user"], Json::object());
}

TEST_F(PeopleTest, ARemovedContactLeavesInitAndIsNamedByTheNextRefresh)
{
    const std::string contact = connect(ada, bob.id);
    say(ada, contact, "Hello");
    // Every answer carries an updateTime, which the next refresh sends back to hear only what came
    // later.
    const auto refresh = [&](const Json& earlier) {
        return succeed(bob, "/client/refresh", { { "latestUpdateTime", earlier["updateTime"] } });
    };
    const Json before = clientInit(bob);

    auto& server = backend.server();
    server.core.transact([&] { server.contacts.remove(*server::ConnectionId::parse(contact)); });
    wait(1000);

    EXPECT_EQ(clientInit(bob)["contacts"], Json::object());
    const Json after = refresh(before);
    EXPECT_THAT(keysOf(member(after, "delete", "contact")), ElementsAre(contact));
    // Refreshing from the first refresh's time must not name the deletion again.
    EXPECT_EQ(refresh(after)["delete"], Json::object());
    // A new contact gets a new id, so an app that was told to delete the old one cannot confuse
    // the two.
    EXPECT_NE(connect(ada, bob.id), contact);
}

TEST_F(PeopleTest, TheBotsAreFullUsers)
{
    for (server::UserId bot : server::BOT_IDS) {
        const Json record = succeed(ada, "/user/" + bot.text() + "/get");
        // The contactId is among them because looking at a bot's profile already gives the viewer
        // a contact with it.
        for (const char* name : { "username", "firstName", "pictureUrl", "contactId" })
            EXPECT_NE(textAt(record, name), "") << name;
        EXPECT_EQ(record["appIds"], Json::array({ "Ombrix" }));
    }
}

}
}
