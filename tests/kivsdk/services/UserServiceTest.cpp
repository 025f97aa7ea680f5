/*
 * Checks how UserService finds, fetches and interprets people. Searches and fetches run against
 * the test server, with some answers failed or replaced, and compare object identity to show that
 * a person has one shared KivUser. The later tests hand records directly to processUserData(),
 * processUsers() and processProfileData() and read the resulting profiles and duos.
 */
#include "ContactFixture.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/user/KivProfile.h"

#include "kivsdk/services/app/KivApp.h"

namespace ombrix {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace {

using UserServiceTest = ContactFixture;

TEST_F(UserServiceTest, FindsPeopleByNameAndAddress)
{
    const auto cleo = signUp("cleo");
    auto& users = Kiv::userService();

    const auto found = await(users.searchUserByUserName("cleo"));
    ASSERT_TRUE(found && found->defaultDuo() && found->chat());
    EXPECT_EQ(found->id(), cleo.id);
    EXPECT_EQ(users.getCachedUserByUserName("cleo"), found);
    // With no contact between the two yet, the default duo is found under the other user's id.
    EXPECT_EQ(Kiv::duoService().getCachedDuoById(cleo.id), found->defaultDuo());
    EXPECT_EQ(await(users.searchUserByEmail(cleo.email)), found);
    // The player's own address leads to Kiv::me(), not to a second object.
    EXPECT_EQ(await(users.searchUserByEmail(ann.email)), Kiv::me());
    // Finding nobody is a success with a null user, not an error.
    EXPECT_EQ(await(users.searchUserByUserName("nobody")), nullptr);
    EXPECT_EQ(await(users.searchUserByEmail("nobody@example.com")), nullptr);
}

TEST_F(UserServiceTest, OnlyAnIdentifierSearchReportsEveryFailureAsInvalidInput)
{
    // Arranged anew before each search, since it covers one call.
    failCall("/user/search");
    EXPECT_EQ(awaitError(Kiv::userService().searchUserByUserName("ben")), "SERVER_ERROR");
    failCall("/user/search");
    EXPECT_EQ(awaitError(Kiv::userService().searchUserByEmail(ben.email)), "INVALID_INPUT");

    // The answer has a user but no contact to go with it, so it is rejected as a whole and the
    // user is not cached.
    backend.replaceAnswers({ "/user/search" }, R"({"user": {"77": {"username": "ghost"}}, "contact": {}})");
    EXPECT_EQ(awaitError(Kiv::userService().searchUserByPhoneNumber("+15550100")), "INVALID_INPUT");
    EXPECT_EQ(Kiv::userService().getCachedUserById("77"), nullptr);
}

TEST_F(UserServiceTest, FetchesCustomDataAlongAndSignalsOnce)
{
    // Ben writes the data himself; the nesting runs from model type to id to fields.
    succeed(ben, "/models/set", { { "update", { { "user", { { ben.id, { { "data", { { "xp", 40 } } } } } } } } } });
    auto& users = Kiv::userService();
    int updates = 0;
    users.updatedUser().add(this, [&] { ++updates; });

    // The player's own id is left out of the result with a log entry, while ben is still fetched.
    EXPECT_THAT(await(users.getUsers({ ann.id, ben.id }, true)), ElementsAre(duo()->user()));
    EXPECT_EQ(duo()->user()->getData("xp"), 40);
    // The user record and the custom data arrive separately but raise a single signal.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(countLogged("cannot acquire custom data for Kiv.me.id"), 1);
    EXPECT_EQ(await(users.getUser(ann.id)), Kiv::me());

    // If only the custom data cannot be had, the whole fetch fails.
    failCall("/models/get");
    EXPECT_EQ(awaitError(users.getUser(ben.id, true)), "SERVER_ERROR");
}

TEST_F(UserServiceTest, AnIdCannotChooseThePath)
{
    backend.takeRequests();
    // As a path segment each of these would lead to another address, so they are refused before a
    // request is made.
    for (const auto* id : { "", ".", ".." })
        EXPECT_EQ(awaitError(Kiv::userService().getUser(id)), "INVALID_INPUT");
    EXPECT_EQ(awaitError(Kiv::userService().getUser("pending_email_x@example.com")), "Temp User");
    EXPECT_THAT(backend.requests(), IsEmpty());

    awaitError(Kiv::userService().getUser("account/logout?"));
    // The slash and the question mark are escaped, which keeps the id a single segment of the
    // path.
    EXPECT_THAT(backend.requests().at(0).url, EndsWith("/api/user/account%2Flogout%3F/get"));
}

TEST_F(UserServiceTest, NamesFallBackToWhateverIsKnown)
{
    // The full name comes first, then the user name, then the identifier without its prefix, and
    // last "?". anonName cuts the last name to its initial only if there is a first name; the
    // initial is a whole character, although "É" takes two bytes in UTF-8.
    const struct {
        Json record;
        const char* displayName;
        const char* anonName;
    } cases[] = {
        { { { "firstName", "Ada" }, { "lastName", "Émile" }, { "username", "ada" } }, "Ada Émile", "Ada É." },
        { { { "firstName", "Ada" }, { "lastName", "" } }, "Ada", "Ada" },
        { { { "lastName", "Émile" }, { "username", "ada" } }, "Émile", "Émile" },
        { { { "username", "ada" } }, "ada", "ada" },
        { { { "contactId", "900" }, { "viaUserIdentifier", "phoneNumber_555" } }, "555", "555" },
        { Json::object(), "?", "?" },
    };
    int number = 0;
    for (auto [record, displayName, anonName] : cases) {
        // A fresh id for each record, so that no profile keeps names from the case before.
        record["id"] = "pending_" + std::to_string(++number);
        const auto profile = Kiv::userService().processUserData(record)->profile();
        EXPECT_EQ(profile->displayName(), displayName);
        EXPECT_EQ(profile->anonName(), anonName);
    }
}

TEST_F(UserServiceTest, AListingNamesEachUserByItsIdOrElseByItsKey)
{
    // "userId" inside a record goes before its key: "key" becomes user 41, while "42" has only its
    // key to go by.
    const auto answer = Json::parse(R"({"users": {
        "key": {"userId": "41", "username": "ada"},
        "42": {"username": "cleo"},
        "43": {"username": "emile", "contactId": "900"},
        "other": {"userId": "44", "username": "fay", "contactId": "901"}}})");
    const auto users = Kiv::userService().processUsers(answer, "users");

    ASSERT_EQ(users.size(), 4);
    const std::pair<const char*, const char*> expected[]
        = { { "41", "ada" }, { "42", "cleo" }, { "43", "emile" }, { "44", "fay" } };
    for (std::size_t index = 0; index < users.size(); ++index) {
        EXPECT_EQ(users[index]->id(), expected[index].first);
        EXPECT_EQ(users[index]->profile()->userName(), expected[index].second);
    }
    // A "contactId" in a user's record also creates the duo under that id, linked in both
    // directions.
    for (const auto& [contactId, user] : { std::pair("900", users[2]), std::pair("901", users[3]) }) {
        const auto duo = Kiv::store().getModel<KivDuo>(contactId);
        ASSERT_TRUE(duo) << contactId;
        EXPECT_EQ(duo->user(), user);
        EXPECT_THAT(user->duos(), ElementsAre(duo));
    }
}

TEST_F(UserServiceTest, AProfileKeepsWhatANewerRecordLeavesOut)
{
    auto& users = Kiv::userService();
    // "description" is preferred to "bio" when a record has both.
    const auto profile = users.processProfileData(Json::parse(R"({"id": "7", "facebookId": "99", "description": "new",
        "bio": "old", "appIds": ["Merrowin"], "lastConnection": {"Merrowin": 30, "Ombrix": 20}})"));
    // "userId" names the same profile as "id" did. Fields missing here keep their values, and the
    // app ids are added to the known ones instead of replacing them.
    users.processProfileData(Json::parse(R"({"userId": "7", "appIds": ["Ombrix"]})"));

    EXPECT_EQ(profile->bio(), "new");
    EXPECT_THAT(profile->pictureURL(), EndsWith("/99/picture/"));
    EXPECT_TRUE(profile->hasUsedApp("Merrowin") && profile->hasUsedApp("Ombrix"));
    // Without an app the latest time of all counts, here 30 out of 30 and 20; an app never used
    // gives -1.
    EXPECT_EQ(profile->lastTimeHasUsedApp(), 30);
    EXPECT_EQ(profile->lastTimeHasUsedApp("Ombrix"), 20);
    EXPECT_EQ(profile->lastTimeHasUsedApp("Fortelle"), -1);
}

}

}
