/*
 * Checks accounts through the server's HTTP paths: usernames, privacy, and the addresses, numbers
 * and social identities paired with them. Each test starts with two new players, Ada and Bob, so
 * that one can try to take or see what belongs to the other. Requests that should be refused are
 * judged by the error in their answer, and the outcome is often read back from the account's own
 * record. Time moves by explicit waits where limits depend on it.
 */
#include "support/BackendTest.h"

namespace ombrix {
namespace {

class AccountsTest : public BackendTest {
protected:
    void SetUp() override
    {
        // The server has to be set up before anyone can sign up.
        BackendTest::SetUp();
        ada = signUp("ada");
        bob = signUp("bob");
    }

    // The operation is the last part of the path: add, confirm or delete. The answer comes back
    // even if it is an error, so a caller that ignores it has to check the effect elsewhere.
    Json pair(const Player& player, const std::string& operation, const Json& fields)
    {
        return call(player, "/user/account/pairing/" + operation, fields);
    }

    // The record as its owner sees it, including what others are not shown.
    Json me(const Player& player) { return succeed(player, "/user/" + player.id + "/get"); }

    Player ada;
    Player bob;
};

TEST_F(AccountsTest, ANameIsWellFormedUniqueAndChosenOnce)
{
    // An empty error means that Ada may have the name. Her own counts as free for her, while ombot
    // is taken although nobody here signed up with it. The name kiv_cy fails for its beginning,
    // since the first row shows that an underscore is allowed.
    const std::pair<std::string, std::string> cases[] = {
        { "cy.2_", "" },
        { "ada", "" },
        { "bob", "ALREADY_TAKEN" },
        { "ombot", "ALREADY_TAKEN" },
        { "Cy", "INVALID_INPUT" },
        { "c", "INVALID_INPUT" },
        { "2cy", "INVALID_INPUT" },
        { "kiv_cy", "INVALID_INPUT" },
        { std::string(26, 'c'), "INVALID_INPUT" },
    };
    for (const auto& [name, error] : cases)
        EXPECT_EQ(textAt(call(ada, "/user/username/check", { { "username", name } }), "error"), error) << name;

    const std::string path = "/user/" + ada.id + "/update";
    // Confirming the name she already has uses up the one choice, so the next name is refused.
    EXPECT_EQ(member(call(ada, path, { { "username", "ada" } }), "user", "canEditUsername"), false);
    EXPECT_EQ(call(ada, path, { { "username", "cy" } })["error"], "USERNAME_LOCKED");
}

TEST_F(AccountsTest, OthersSeeNeitherTheAccountNorWhatItsOwnerHides)
{
    succeed(ada, "/user/" + ada.id + "/update", { { "location", "Turin" }, { "gender", "female" } });
    // Asks anew on each call, because the settings change in between.
    const auto seenByBob = [&] { return succeed(bob, "/user/" + ada.id + "/get"); };
    EXPECT_EQ(seenByBob()["location"], "Turin");
    EXPECT_EQ(seenByBob()["gender"], nullptr);

    succeed(ada, "/user/account/update", { { "privacySettings", { { "showLocation", false } } } });
    const Json record = seenByBob();
    // A hidden field is still present, as null, whereas the secrets below may not even appear by
    // name.
    EXPECT_EQ(record.at("location"), nullptr);
    for (const char* secret : { "emails", "phoneNumbers", "authToken", "privacySettings", "purchasedItems" })
        EXPECT_FALSE(hasMember(record, secret)) << secret;
    EXPECT_EQ(me(ada)["location"], "Turin");
}

TEST_F(AccountsTest, APairedAddressIsAReminderUntilItsLinkIsOpened)
{
    const Json work = { { "email", "ada@work.example" } };
    EXPECT_TRUE(hasMember(pair(ada, "add", work)["pendingReminders"], "ada@work.example"));
    EXPECT_EQ(pair(bob, "add", work)["error"], "LINKED_TO_ANOTHER_ACCOUNT");
    // An address still waiting for its link cannot become the primary one.
    EXPECT_EQ(call(ada, "/user/account/update", { { "primaryEmail", "ada@work.example" } })["error"],
        "REQUIRE_VERIFIED_EMAIL");

    const std::string token = mailedToken("ada@work.example");
    // Opening the link needs no signed-in player; the token alone says whose address it is.
    succeed({}, "/user/email/open", { { "token", token } });
    // Bob's attempt to remove the address must leave it with Ada, which the next check shows.
    pair(bob, "delete", work);
    EXPECT_EQ(me(ada)["emails"], Json::array({ "ada@work.example" }));

    EXPECT_EQ(member(pair(ada, "delete", work), "user", "emails"), Json::array());
    // Once the address is removed, the token from its mail no longer signs anyone in. The error is
    // a flag here, not a word.
    EXPECT_TRUE(flagAt(call("/user/account/authenticate", { { "emailToken", token } }), "error"));
}

TEST_F(AccountsTest, ANumberChangesHandsOnlyWithItsCode)
{
    const std::string number = "+33123456";
    // Spaces, brackets and the hyphen are dropped, so the number is stored, texted and confirmed
    // as +33123456.
    pair(ada, "add", { { "phoneNumber", "+33 (1) 23-456" } });
    EXPECT_EQ(member(pair(ada, "confirm", { { "phoneNumber", number }, { "code", textedCode(number) } }), "verified",
                  "content"),
        number);

    EXPECT_EQ(pair(bob, "add", { { "phoneNumber", number } })["error"],
        "PHONE_NUMBER_ALREADY_PAIRED_WITH_OTHER_ACCOUNT_ERROR");
    const auto reclaim = [&] { pair(bob, "add", { { "phoneNumber", number }, { "reclaim", true } }); };
    const auto confirm = [&](const std::string& code) {
        return pair(bob, "confirm", { { "phoneNumber", number }, { "code", code } });
    };
    // Reclaiming only starts the transfer: the number stays with Ada through the wrong guess and
    // moves with the right code.
    reclaim();
    EXPECT_EQ(confirm("guess")["error"], "INVALID_VERIFICATION_CODE");
    EXPECT_EQ(me(ada)["phoneNumbers"], Json::array({ number }));

    confirm(textedCode(number));
    EXPECT_EQ(me(ada)["phoneNumbers"], Json::array());
    EXPECT_EQ(me(bob)["phoneNumbers"], Json::array({ number }));
}

TEST_F(AccountsTest, WrongCodesCountForTheNumberAndAccountHoweverManyCodesWereSent)
{
    constexpr int HOUR = 3600 * 1000;
    const std::string number = "+33123456";
    const auto askForCode = [&] { return textAt(pair(ada, "add", { { "phoneNumber", number } }), "error"); };
    const auto confirm = [&](const std::string& code) {
        return textAt(pair(ada, "confirm", { { "phoneNumber", number }, { "code", code } }), "error");
    };

    std::vector<std::string> answers;
    // Each round gets one text, is refused a second at once, and guesses six times. The limit of
    // five wrong codes is reached within the first round, so of 18 answers 5 say invalid and 13
    // say too frequent; a new code does not start the count again.
    for (int code = 0; code < 3; ++code) {
        EXPECT_EQ(askForCode(), "");
        EXPECT_EQ(askForCode(), "TOO_FREQUENT_ATTEMPTS") << "asked again at once";
        for (int guess = 0; guess < 6; ++guess)
            answers.push_back(confirm("000000"));
        wait(60 * 1000);
    }
    const auto invalid = std::vector<std::string>(5, "INVALID_VERIFICATION_CODE");
    EXPECT_EQ(std::vector(answers.begin(), answers.begin() + 5), invalid);
    EXPECT_EQ(std::vector(answers.begin() + 5, answers.end()), std::vector<std::string>(13, "TOO_FREQUENT_ATTEMPTS"));

    // This is the fourth text and the one a minute later the fifth. The three requests refused in
    // the loop do not count, or the limit would have been reached earlier.
    EXPECT_EQ(askForCode(), "");
    EXPECT_EQ(confirm(textedCode(number)), "TOO_FREQUENT_ATTEMPTS") << "even the right code, until the hour is over";
    wait(60 * 1000);
    EXPECT_EQ(askForCode(), "");
    wait(60 * 1000);
    EXPECT_EQ(askForCode(), "TOO_FREQUENT_ATTEMPTS") << "a sixth text within the hour";

    // An hour after the last attempt both limits have run out, and the right code works again.
    wait(HOUR);
    EXPECT_EQ(askForCode(), "");
    EXPECT_EQ(confirm(textedCode(number)), "");
    EXPECT_EQ(me(ada)["phoneNumbers"], Json::array({ number }));
}

TEST_F(AccountsTest, ASocialIdentityBelongsToOneAccountAtATime)
{
    const Json token = { { "fbToken", addSocialIdentity("77", "Ada") } };
    // Bob names the identity without a token to prove it, which does not keep Ada from linking it.
    succeed(bob, "/user/account/allocate", { { "facebookId", "77" } });

    EXPECT_EQ(member(pair(ada, "add", token), "user", "facebookId"), "77");
    EXPECT_EQ(pair(ada, "add", token)["error"], "ALREADY_LINKED");
    EXPECT_EQ(pair(bob, "add", token)["error"], "LINKED_TO_ANOTHER_ACCOUNT");
    EXPECT_EQ(call("/user/account/authenticate", token)["userId"], ada.id);

    pair(ada, "delete", { { "facebookId", "77" } });
    // After the removal the token finds nobody, not even Bob, who had named the same identity.
    EXPECT_EQ(call("/user/account/authenticate", token)["error"], "USER_NOT_FOUND");
}

}
}
