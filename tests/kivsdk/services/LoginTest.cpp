/*
 * Takes accounts through their whole life against the test server: sign-up, password reset, log-in
 * by mail, by credentials shared between apps or by Facebook, and log-out. Most checks compare the
 * error text of a failed future or the identity of the returned user. The rest look at side
 * effects: the order of the service's signals, what remains in the log, files and caches, and
 * whether the real-time connection still runs.
 */
#include "base/Text.h"
#include "kivsdk/services/account/AccountService.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/app/AppService.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/login/KivPotentialAccount.h"
#include "kivsdk/services/login/LoginService.h"
#include "kivsdk/services/realtime/RealTimeService.h"
#include "kivsdk/services/user/KivProfile.h"
#include "kivsdk/services/user/UserService.h"
#include "kivsdk/utils/KivPasswordUtil.h"
#include "platform/Files.h"
#include "server/Server.h"
#include "support/LibraryTest.h"

namespace ombrix {
namespace {

class LoginTest : public LibraryTest {
protected:
    // Asks for the service at each call, so no reference is held across restart() or
    // switchProfile().
    static LoginService& login() { return Kiv::loginService(); }

    /// The log and every file of the phone.
    std::string everythingKept()
    {
        // Work still under way may add to the log or the files, so it is finished before either is
        // read.
        settle();
        auto kept = join(log, "\n");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Device::instance().profileDirectory())) {
            if (entry.is_regular_file())
                kept += files::read(entry).value();
        }
        return kept;
    }
};

TEST_F(LoginTest, SignsUpSetsAPasswordByMailAndLogsInWithoutLeavingASecretBehind)
{
    const auto first = signUpHere("ada");
    // Taken while the player is still logged in, since the log-out may erase files; the second
    // snapshot is appended to this one.
    auto kept = everythingKept();
    EXPECT_EQ(await(login().logOut()), first.id);

    // The result is not needed, but whatever the call logs or stores falls within the search at
    // the end.
    await(login().getPotentialAccounts());
    await(login().sendResetPasswordForEmail(first.email));
    resetPassword(first.email, "correct horse");
    EXPECT_EQ(awaitError(login().logInWithEmail(first.email, "wrong horse")), "INVALID_PASSWORD");
    EXPECT_EQ(await(login().logInWithEmail(first.email, "correct horse"))->id(), first.id);
    initClient();
    EXPECT_EQ(await(Kiv::accountService().checkPassword("correct horse")), "success");
    EXPECT_EQ(awaitError(Kiv::accountService().checkPassword("wrong horse")), "INVALID_PASSWORD");

    kept += everythingKept();
    // The channel name comes from the server's own record, because the client offers none to
    // compare with.
    const auto channel
        = toText(member(backend.server().pubSub.channelRecord(*server::UserId::parse(first.id)), "channelNames").at(0));
    // An empty name would make the search below meaningless.
    ASSERT_FALSE(channel.empty());
    // Covers the token of the first session, that of the current one, the password's hash and the
    // channel name.
    for (const auto& secret : { first.token, Kiv::authToken(), KivPasswordUtil::hash("correct horse"), channel })
        EXPECT_FALSE(contains(kept, secret)) << secret;
}

TEST_F(LoginTest, SignalsComeInOrderAndAnOfflineLogOutStillForgetsThePlayer)
{
    // Signals and callbacks append to one string, so a single comparison checks both their order
    // and that none fires twice.
    std::string heard;
    login().loggingIn.add(this, [&] { heard += "loggingIn "; });
    // Writes "nobody" if the signal came before Kiv::me() was set.
    login().loggedIn.add(this, [&] { heard += Kiv::me() ? "loggedIn " : "nobody "; });
    login().loggingOut.add(this, [&] { heard += "loggingOut "; });
    login().loggedOut.add(this, [&] { heard += "loggedOut "; });

    // A malformed address is refused before loggingIn fires, which is why "loggingIn" appears just
    // once in the expected text.
    EXPECT_EQ(awaitError(login().createUserWithEmail("no address")), "INVALID_EMAIL");
    EXPECT_TRUE(await(login().createUserAsAnonymous().onSuccess([&] { heard += "done "; }))->isAnonymous());

    Device::instance().setOnline(false);
    // The player is forgotten as soon as logOut() is called, before its future is awaited. The
    // future still fails for want of a connection, and its callback runs after loggedOut.
    const auto logOut = login().logOut().onError([&] { heard += "failed"; });
    EXPECT_EQ(Kiv::me(), nullptr);
    EXPECT_EQ(awaitError(logOut), "NOT_CONNECTED_ERROR");
    EXPECT_EQ(heard, "loggingIn loggedIn done loggingOut loggedOut failed");
    EXPECT_EQ(natives.singleSignOn->credentials, "");

    // Nothing stored brings the session back after a restart, so this future has already failed
    // when it is returned.
    restart();
    EXPECT_TRUE(login().isUserLoggedIn().hasFailed());
}

TEST_F(LoginTest, APushDuringLogOutDoesNotRefillTheStore)
{
    const auto ada = signUpHere("ada");
    const auto ben = signUp("ben");
    ASSERT_TRUE(Kiv::realTime().isRunning());

    // The late answer keeps the log-out open long enough for ben's message to be pushed in the
    // meantime.
    backend.delayAnswers({ "/user/account/logout" }, 5000);
    say(ben, connect(ben, ada.id), "Still there?");
    await(login().logOut());
    // Handling that message would cache its sender again, so an empty cache shows that it left no
    // user behind.
    EXPECT_TRUE(Kiv::userService().getCachedUsers().empty());
    EXPECT_FALSE(Kiv::realTime().isRunning());
}

TEST_F(LoginTest, CredentialsThatAnotherAppLeftLogIn)
{
    const auto ada = signUpHere("ada");
    // The new profile has no login of its own, but the single sign-on credentials that ada's app
    // left are still there.
    switchProfile("other app");

    const auto accounts = await(login().getPotentialAccounts());
    ASSERT_EQ(accounts.size(), 1);
    EXPECT_EQ(accounts[0]->displayName(), "ada");
    EXPECT_NE(Kiv::app()->host(), "");
    EXPECT_EQ(await(login().loginWithSSO(*accounts[0]))->id(), ada.id);

    await(login().logOut());
    // Text that is not JSON is logged once and does not stop the listing: the account is still
    // offered, and only logging in with it fails.
    natives.singleSignOn->credentials = "{broken";
    const auto known = await(login().getPotentialAccounts());
    EXPECT_EQ(countLogged("could not convert credentials"), 1);
    EXPECT_EQ(awaitError(login().loginWithSSO(*known.at(0))), "INVALID_INPUT");
}

TEST_F(LoginTest, ASocialLoginEndsAsTheSocialNetworkSays)
{
    auto& facebook = *natives.facebook;
    facebook.token = addSocialIdentity("77", "Ada");
    facebook.answers["me"]["id"] = "77";
    // No log-in at the network has gone through yet, so there is no token to create a user from.
    // The same call succeeds below, after loginWithFacebook() has got past the network.
    EXPECT_EQ(awaitError(login().createUserWithFacebook()), "INVALID_FB_TOKEN");

    facebook.userCancels = true;
    EXPECT_EQ(awaitError(login().loginWithFacebook()), "CANCELLED_BY_USER");
    facebook.userCancels = false;
    // This one network error has its own result; any other text, as in the next case, becomes
    // FACEBOOK_ERROR.
    facebook.loginError = "APPLICATION_TURNED_OFF";
    EXPECT_EQ(awaitError(login().loginWithFacebook()), "CANCELLED_BY_SYSTEM");
    facebook.loginError = "anything else";
    EXPECT_EQ(awaitError(login().loginWithFacebook()), "FACEBOOK_ERROR");
    facebook.loginError = "";
    // The network reports id 77 while the caller expects 78, so the log-in stops before an account
    // is looked up.
    EXPECT_EQ(awaitError(login().loginWithFacebook({}, "78")), "NOT_EXPECTED_ACCOUNT");
    // The network accepts the player, but no account belongs to id 77 until the next step creates
    // one.
    EXPECT_EQ(awaitError(login().loginWithFacebook()), "USER_NOT_FOUND");

    const auto id = await(login().createUserWithFacebook())->id();
    await(login().logOut());
    EXPECT_EQ(await(login().loginWithFacebook({}, "77"))->id(), id);
    EXPECT_EQ(Kiv::me()->profile()->firstName(), "Ada");
}

TEST_F(LoginTest, AnAnswerWithoutAUserIsNoLogin)
{
    // The request itself succeeds; it is the missing user in the answer that must turn it into an
    // error and leave nobody logged in.
    backend.replaceAnswers({ "/user/account/create" }, "{}");
    EXPECT_EQ(awaitError(login().createUserAsAnonymous()), "SERVER_ERROR");
    EXPECT_EQ(Kiv::me(), nullptr);
}

}
}
