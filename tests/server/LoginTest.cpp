/*
 * Covers how accounts come into being and how a player gets, keeps and loses a session: by email
 * and password, mailed links, social identities and devices. Requests go through the server's
 * endpoints, while the fixture reaches into the server for password digests, mails and stored
 * rows. Many tests first spend a token or change a password and then check which sessions and
 * tokens still work, so the order of their calls matters. Time passes only where a test waits.
 */
#include "server/Server.h"
#include "support/BackendTest.h"

namespace ombrix {
namespace {

using testing::HasSubstr;
using testing::Not;

class LoginTest : public BackendTest {
protected:
    // Logs in as the app does, with a digest in place of the password. The caller has no session,
    // so a success must open a new one.
    Json logIn(const std::string& email, const std::string& password)
    {
        const std::string digest = backend.server().passwords.digestOf(password);
        return call("/user/account/authenticate", { { "email", email }, { "passwordHash", digest } });
    }

    // Posts the web form behind a mailed link, which takes the plain password, and returns the
    // HTTP status: 200 when set, 400 for a password refused, 410 for a link spent or expired.
    int submitPassword(const std::string& token, const std::string& password)
    {
        return request(
            { .target = "/account/password", .body = encodeForm({ { "token", token }, { "password", password } }) })
            .status;
    }

    // Sends the welcome mail directly and returns the token found in it.
    std::string welcome(const Player& player)
    {
        backend.server().mailLinks.sendWelcome(server::UserId::parse(player.id).value(), { player.email });
        return mailedToken(player.email);
    }

    // Any call that needs a session would do; an error is taken to mean that the token is no
    // longer valid.
    bool isLoggedIn(const Player& player) { return !flagAt(call(player, "/contact/list"), "error"); }
};

TEST_F(LoginTest, ANewAccountIsAFullUserWhoseAddressAwaitsVerification)
{
    const Json me = call("/user/account/create", { { "email", " Ada@Example.com" }, { "locale", "en-GB" } });
    const Player ada = { textAt(me, "userId"), textAt(me, "authToken") };

    EXPECT_EQ(me["username"], "kiv_" + ada.id);
    EXPECT_THAT(textAt(me, "pictureUrl"), HasSubstr("https://localhost:47443/static/avatars/"));
    // The test clock counts milliseconds, the answer seconds.
    EXPECT_EQ(member(me, "lastConnection", "Ombrix"), START_TIME / 1000);
    // The address is not listed until it is verified. Meanwhile it shows up as a pending reminder,
    // trimmed and in lower case.
    EXPECT_EQ(me["emails"], Json::array());
    for (const char* flag : { "canEditUsername", "hasPushEnabled", "isNewAppUser" })
        EXPECT_EQ(me[flag], true) << flag;

    const Json init = succeed(ada, "/client/init", { { "fields", { "pendingReminders", "app" } } });
    EXPECT_EQ(member(init, "pendingReminders", "ada@example.com", "type"), "email");
    EXPECT_EQ(member(init, "app", "Ombrix", "host"), "localhost:47443");
}

TEST_F(LoginTest, AnAddressSignsUpAgainOnlyWithItsOwnToken)
{
    const Player ada = signUp("ada");
    const Player bob = signUp("bob");
    const Json fields = { { "email", ada.email } };

    EXPECT_EQ(call(ada, "/user/account/create", fields)["userId"], ada.id);
    EXPECT_EQ(call(bob, "/user/account/create", fields)["error"], "USER_ALREADY_EXISTS");
    EXPECT_EQ(call(ada, "/user/email/check", fields), (Json { { "error", "ALREADY_TAKEN" }, { "takenBySelf", true } }));
    // Without a token the server cannot tell that the address is the caller's own, so takenBySelf
    // is false.
    EXPECT_EQ(call("/user/email/check", fields), (Json { { "error", "ALREADY_TAKEN" }, { "takenBySelf", false } }));
    // The last two would put a second header or a second recipient into a mail.
    for (const char* address : { "ada", "a@b", "a@b.com\r\nBcc: c@d.com", "a@b.com,c@d.com" })
        EXPECT_EQ(call("/user/account/create", { { "email", address } })["error"], "INVALID_EMAIL") << address;
}

TEST_F(LoginTest, ASignUpRepeatedWithItsKeyFromItsInstallationWithinTheHourGetsTheSameAccount)
{
    const Json first = { { "email", "ada@example.com" }, { "deviceId", "phone" }, { "requestKey", "k1" } };
    const Json created = call("/user/account/create", first);
    const Json repeated = call("/user/account/create", first);
    EXPECT_EQ(repeated["userId"], created["userId"]);
    EXPECT_EQ(repeated["isNewAppUser"], true);
    // A repeat gets the same account but a session token of its own.
    EXPECT_NE(repeated["authToken"], created["authToken"]);

    struct Case {
        const char* what;
        Json changes;
        double after = 0;
    };
    // Each case changes one condition of the first request. The late one must stay last, because
    // the clock does not go back and the cases after it would be refused for their age alone.
    const Case refused[] = {
        { "from another installation", { { "deviceId", "tablet" } } },
        { "with another key", { { "requestKey", "k2" } } },
        { "without a key", { { "requestKey", nullptr } } },
        { "with a password digest", { { "passwordHash", "digest" } } },
        { "after the hour", Json::object(), 61 * 60'000 },
    };
    for (const auto& attempt : refused) {
        Json fields = first;
        // A merge patch removes the members it sets to null, which is how the case without a key
        // loses it.
        fields.merge_patch(attempt.changes);
        wait(attempt.after);
        EXPECT_EQ(call("/user/account/create", fields)["error"], "USER_ALREADY_EXISTS") << attempt.what;
    }
    // The key belongs to its own sign-up: the same key with another address opens a new account.
    EXPECT_EQ(
        call("/user/account/create", { { "email", "bob@example.com" }, { "requestKey", "k1" } })["error"], nullptr);
}

TEST_F(LoginTest, TheWelcomeLinkVerifiesTheAddressAndSetsThePasswordOnce)
{
    const Player ada = signUp("ada");
    const std::string token = welcome(ada);
    // Until a password is set, no digest logs in, and the answer is the same as for a wrong
    // password.
    EXPECT_EQ(logIn(ada.email, "unset")["error"], "INVALID_PASSWORD");

    EXPECT_THAT(request({ "GET", "/account/password?token=" + token }).body, HasSubstr("<form"));
    // A password that is refused leaves the token usable, as does opening the form, so the next
    // attempt succeeds.
    EXPECT_EQ(submitPassword(token, "tiny"), 400);
    EXPECT_EQ(submitPassword(token, "open sesame"), 200);
    EXPECT_EQ(submitPassword(token, "another one"), 410);
    EXPECT_THAT(request({ "GET", "/account/password?token=<script>" }).body, Not(HasSubstr("<script>")));

    // Unlike a reset, setting the first password leaves the session alone.
    EXPECT_TRUE(isLoggedIn(ada));
    EXPECT_EQ(logIn(ada.email, "open sesame")["emails"], Json::array({ ada.email }));
    EXPECT_EQ(logIn("nobody@example.com", "open sesame")["error"], "USER_NOT_FOUND");
}

TEST_F(LoginTest, ASignedInPlayerWhoProvesThePasswordAgainKeepsItsSession)
{
    const Player ada = signUp("ada");
    const Player bob = signUp("bob");
    submitPassword(welcome(ada), "open sesame");
    // Sends the password for Ada's address along with the session, if any, of the given player.
    const auto checkAs = [&](const Player& player, const std::string& password) {
        const Json fields
            = { { "email", ada.email }, { "passwordHash", backend.server().passwords.digestOf(password) } };
        return call(player, "/user/account/authenticate", fields);
    };

    const Json checked = checkAs(ada, "open sesame");
    EXPECT_EQ(checked["authToken"], ada.token);
    EXPECT_EQ(checked["userId"], ada.id);
    EXPECT_EQ(checkAs(ada, "wrong")["error"], "INVALID_PASSWORD");

    // Anybody else who knows the password is logged in afresh.
    for (const Player& other : { Player {}, bob }) {
        const Player signedOn = { ada.id, textAt(checkAs(other, "open sesame"), "authToken") };
        EXPECT_NE(signedOn.token, other.token);
        EXPECT_NE(signedOn.token, ada.token);
        EXPECT_TRUE(isLoggedIn(signedOn));
    }
}

TEST_F(LoginTest, AResetLinkExpiresAndUsingOneLogsEverybodyOut)
{
    const Player ada = signUp("ada");
    // Asking twice in a row succeeds both times but sends one mail.
    for (int attempt = 0; attempt < 2; ++attempt)
        succeed({}, "/user/account/password/reset", { { "email", ada.email } });
    EXPECT_EQ(backend.server().outbox.mailsTo(ada.email).size(), 1u);

    // Three hours outlast the link. A failed attempt with it must not end Ada's session; only the
    // successful reset below does.
    wait(3 * 3'600'000);
    EXPECT_EQ(submitPassword(mailedToken(ada.email), "too late"), 410);
    EXPECT_TRUE(isLoggedIn(ada));

    resetPassword(ada.email, "in good time");
    EXPECT_FALSE(isLoggedIn(ada));
}

TEST_F(LoginTest, AMailedTokenReportsItsStatusAndLogsInOnce)
{
    const Player ada = signUp("ada");
    const std::string token = welcome(ada);

    EXPECT_EQ(call("/user/email/open", { { "token", token } }),
        (Json { { "isVerified", true }, { "canUpdatePassword", true } }));
    // Verification is reported by the first opening only, and neither opening uses up the login
    // that the token allows.
    EXPECT_EQ(call("/user/email/open", { { "token", token } })["isVerified"], false);
    EXPECT_EQ(call("/user/account/authenticate", { { "emailToken", token } })["userId"], ada.id);
    EXPECT_TRUE(flagAt(call("/user/account/authenticate", { { "emailToken", token } }), "error"));
}

TEST_F(LoginTest, RepeatedWrongPasswordsLockOutEvenTheRightOneForAWhile)
{
    const Player ada = signUp("ada");
    resetPassword(ada.email, "open sesame");
    for (int attempt = 0; attempt < 5; ++attempt)
        EXPECT_EQ(logIn(ada.email, "guess")["error"], "INVALID_PASSWORD");

    // After five failures even the right digest is refused, so the answer does not reveal that the
    // guess was right. The lock has gone 31 seconds later.
    EXPECT_EQ(logIn(ada.email, "open sesame")["error"], "TOO_FREQUENT_ATTEMPTS");
    wait(31'000);
    EXPECT_EQ(logIn(ada.email, "open sesame")["userId"], ada.id);
}

TEST_F(LoginTest, NoTokenAndNoDigestIsStoredInTheClear)
{
    const Player ada = signUp("ada");
    const std::string digest = backend.server().passwords.digestOf("open sesame");
    succeed(ada, "/user/account/password/update", { { "newPasswordHash", digest } });
    // One secret of each kind: session token, password digest, mailed token and social token.
    const std::string secrets[] = { ada.token, digest, welcome(ada), addSocialIdentity("77", "Ada") };

    for (const auto& [table, rows] : backend.server().core.db().contents()) {
        for (const auto& row : rows) {
            // Every cell of every table is compared as a whole with each secret.
            for (const std::string& secret : secrets)
                EXPECT_EQ(std::ranges::count(row, server::SqlValue(secret)), 0) << table;
        }
    }
    // The login shows that the digest did reach the database in some form that can be checked, so
    // its absence above means something.
    EXPECT_EQ(logIn(ada.email, "open sesame")["userId"], ada.id);
}

TEST_F(LoginTest, ASocialSignUpTakesOverTheStandInThatAFriendAllocated)
{
    const Json fields = { { "fbToken", addSocialIdentity("77", "Bea") } };
    const Json standIn = succeed(signUp("ada"), "/user/account/allocate", { { "facebookId", "77" } })["user"];
    EXPECT_EQ(standIn["appIds"], Json::array());
    EXPECT_EQ(call("/user/account/authenticate", fields)["error"], "USER_NOT_FOUND");

    const Json me = call("/user/account/create", fields);
    EXPECT_EQ(me["userId"], standIn["userId"]);
    EXPECT_EQ(me["firstName"], "Bea");
    // Signing up again with the same identity returns the account instead of failing, unlike a
    // sign-up with an email address in use.
    EXPECT_EQ(call("/user/account/create", fields)["userId"], me["userId"]);
    EXPECT_EQ(call("/user/account/authenticate", fields)["userId"], me["userId"]);
    EXPECT_EQ(call("/user/account/authenticate", { { "fbToken", "forged" } })["error"], "INVALID_FB_TOKEN");
}

TEST_F(LoginTest, ADeviceListsItsAccountsButOnlyATokenSignsOn)
{
    const Json me = call("/user/account/create", { { "email", "ada@example.com" }, { "deviceId", "phone" } });
    const Player ada = { textAt(me, "userId"), textAt(me, "authToken") };
    const auto accountsOn = [&](const char* id) {
        return call("/client/device/init", { { "deviceIds", { { "ID", id } } } })["accounts"];
    };

    const Json listed = accountsOn("phone")[ada.id];
    EXPECT_EQ(listed["email"], "ada@example.com");
    EXPECT_EQ(listed["loginMethods"], Json::array({ "Password" }));
    // The device id is no proof of identity, so the list shows who has used the device but hands
    // out no token.
    EXPECT_FALSE(hasMember(listed, "authToken"));
    EXPECT_EQ(accountsOn("tablet"), Json::object());
    EXPECT_EQ(call("/user/account/authenticate", { { "deviceIds", { { "ID", "phone" } } } })["error"],
        "AUTHENTICATION_FAILED");

    // Authenticating with nothing but a session token opens a second session. Logging out ends the
    // one that was used for it and spares the other.
    const Player signedOn = { ada.id, textAt(succeed(ada, "/user/account/authenticate"), "authToken") };
    succeed(ada, "/user/account/logout");
    EXPECT_FALSE(isLoggedIn(ada));
    EXPECT_TRUE(isLoggedIn(signedOn));
}

}
}
