/*
 * Runs the library's account, tracking, refresh, real-time, app, notification and social services
 * against a simulated back end and checks what the player sees afterwards. A test begins with ada
 * signed up on this phone, then steers the shared `backend`, `natives.facebook` or clock to lose
 * requests, replace answers or move time. Calls return futures: `await` takes the result and
 * `awaitError` the error code. Cached state is then compared, in one test after a restart, which
 * makes new records.
 */
#include "base/Lists.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/account/AccountService.h"
#include "kivsdk/services/account/KivAccount.h"
#include "kivsdk/services/account/KivEditableProfile.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/account/KivReminder.h"
#include "kivsdk/services/app/AppService.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/client/ClientService.h"
#include "kivsdk/services/facebook/FacebookService.h"
#include "kivsdk/services/facebook/KivFacebookProfile.h"
#include "kivsdk/services/login/LoginService.h"
#include "kivsdk/services/notification/NotificationService.h"
#include "kivsdk/services/realtime/RealTimeService.h"
#include "kivsdk/services/tracking/TrackingService.h"
#include "kivsdk/services/user/UserService.h"
#include "support/LibraryTest.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

class AccountTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        ada = signUpHere("ada");
    }

    static AccountService& account() { return Kiv::accountService(); }
    // Keeps the order of the cache, so the ElementsAre checks below test the order of the
    // reminders as well as their content.
    static auto reminders() { return mapped(account().getCachedReminders(), &KivReminder::content); }

    Player ada;
};

TEST_F(AccountTest, ChecksUserNames)
{
    // The length limit lies between 25 and 26 characters. The row with 24 letters and a hyphen is
    // also 25 long, yet expects the length feedback, while the short "a-b" gets the format one.
    // The reserved prefix passes when the player's own id follows it.
    const std::pair<std::string, const char*> cases[] = {
        { "", "noFeedback" },
        { "ab", "success" },
        { "a", "usernameTooShort" },
        { "Ab", "usernameFirstCharacterError" },
        { "a-b", "usernameDefaultFormatError" },
        { std::string(25, 'a'), "success" },
        { std::string(26, 'a'), "usernameTooLong" },
        { std::string(24, 'a') + '-', "usernameTooLong" },
        { "kiv_1", "usernameKiv_ReservedError" },
        { "kiv_" + ada.id, "success" },
    };
    for (const auto& [name, feedback] : cases)
        EXPECT_EQ(account().validateUsername(name), feedback) << name;

    signUp("ben");
    // The player's own current name counts as available, and the future has succeeded by the time
    // the call returns. Ben has to be signed up first so that his name is a taken one.
    EXPECT_TRUE(account().validateUsernameAndCheckAvailability("ada").hasSucceeded());
    EXPECT_EQ(awaitError(account().validateUsernameAndCheckAvailability("ben")), "ALREADY_TAKEN");
    // An address the player already holds is still an error. The flag in the server's error data
    // is what tells this case from an address held by somebody else.
    EXPECT_TRUE(flagAt(awaitError(account().validateEmail(ada.email, true)).serverError()->data(), "takenBySelf"));
}

TEST_F(AccountTest, SettingsApplyOnlyOnceTheBackEndHasThem)
{
    KivEditableProfile profile(Kiv::me());
    profile.setBio("Counts things");
    // The empty location leaves no entry in the update map, so the request carries the bio alone,
    // under the key "description".
    profile.setLocation("");
    EXPECT_EQ(toJsonText(profile.updateMap()), R"({"description":"Counts things"})");
    EXPECT_EQ(await(account().updateMeProfile(profile))->profile()->bio(), "Counts things");

    backend.dropRequests({ "/user/account/update", 2 });
    // Waiting for the failure matters: the next check then shows that the local setting did not
    // run ahead of a server that never got the change.
    awaitError(account().updatePushNotificationSettings(false));
    EXPECT_TRUE(Kiv::me()->account()->hasPushEnabled());

    EXPECT_FALSE(await(account().updatePushNotificationSettings(false))->account()->hasPushEnabled());
    await(account().updatePrivacySettings({ .showGender = true }));
    EXPECT_TRUE(await(account().getMe())->account()->showGender());
}

TEST_F(AccountTest, AReminderLastsUntilItsAddressIsVerified)
{
    // Ada's sign-up address already has a reminder, so three pairings make four, and unpairing the
    // third address takes its reminder away without any verification.
    await(account().pairEmail("first@example.com"));
    await(account().pairEmail("second@example.com"));
    await(account().pairEmail("third@example.com"));
    await(account().unpairEmail("third@example.com"));
    EXPECT_THAT(reminders(), ElementsAre("ada@example.com", "first@example.com", "second@example.com"));

    for (const auto* email : { "first@example.com", "second@example.com" })
        await(account().getEmailValidationStatus({ .token = mailedToken(email) }));
    // The reminders are read from the cache, so the player is fetched again after the tokens are
    // used and before the list is compared.
    await(account().getMe());
    EXPECT_THAT(reminders(), ElementsAre("ada@example.com"));

    // The new main address moves to the front, although the other one was verified before it. The
    // restart makes sure the order does not come from the old records in memory.
    await(account().selectMainEmail("second@example.com"));
    settle();
    restart();
    EXPECT_THAT(Kiv::me()->account()->emails(), ElementsAre("second@example.com", "first@example.com"));
}

TEST_F(AccountTest, PairsAndUnpairsASocialIdentity)
{
    EXPECT_EQ(awaitError(account().unpairFacebook()), "NOT_CONNECTED_TO_FACEBOOK");
    // The token and the "me" answer have to name the same identity, 77, since that is the id
    // expected on the profile after pairing.
    natives.facebook->token = addSocialIdentity("77", "Ada");
    natives.facebook->answers["me"]["id"] = "77";
    EXPECT_EQ(await(account().pairFacebook())->profile()->facebookID(), "77");

    await(account().unpairFacebook());
    EXPECT_EQ(await(account().getMe())->profile()->facebookID(), "");
    // Unpairing has to end the native session too, not just clear the id on the server's profile.
    EXPECT_FALSE(natives.facebook->loggedIn);
}

TEST_F(AccountTest, CustomDataThatCouldNotBeSavedIsSentFirstButNeverForTheNextPlayer)
{
    // Makes one update fail with an event already waiting. The dropped path is the batch call that
    // serves both saving and tracking, and the error is awaited so that the data is known to be
    // unsaved when the lambda returns.
    const auto failToSave = [this](const Json& data) {
        Kiv::tracking().trackEvent("waiting");
        backend.dropRequests({ "/batching/saveAndTrack/batch", 2 });
        EXPECT_EQ(awaitError(account().updateMe(data)), "ioError");
    };
    failToSave({ { "first", 1 } });
    const auto me = await(account().updateMe({ { "second", 2 } }));
    // The sum is 3 only if both values are there: 1 from the update that failed and 2 from the one
    // that followed it.
    EXPECT_EQ(toInt32(me->getData("first")) + toInt32(me->getData("second")), 3);

    failToSave({ { "secret", 1 } });
    await(Kiv::loginService().logOut());
    signUpHere("ben");
    // Ben's own update is the moment at which leftover data would go out, just as "second" took
    // "first" along above. Without it the check for "secret" would show little.
    await(account().updateMe({ { "own", 1 } }));
    EXPECT_TRUE(await(account().getMe(true))->getData("secret").is_null());
}

TEST_F(AccountTest, ACustomDataAnswerReplacesTheWalletAndTouchesOnlyDynamicObjects)
{
    Json answer;
    // Mixes fields that may change, the custom data and the wallet, with an account, an anonymous
    // flag and a foreign id that must leave the player as it was.
    answer["update"]["user"][ada.id] = { { "data", { { "xp", 5 } } }, { "purchasedItems", { { "coins", 0 } } },
        { "account", 1 }, { "isAnonymous", true }, { "id", "2" } };
    backend.replaceAnswers({ "/models/get" }, toJsonText(answer));

    const auto me = await(Kiv::store().getCustomModels<KivMe>({ ada.id }, "user")).at(0);
    EXPECT_EQ(toJsonText(me->purchasedItems()), R"({"coins":0})");
    EXPECT_EQ(toInt32(me->getData("xp")), 5);
    // Joins id and token to check both at once: the "2" in the answer must replace neither the
    // player's id nor the login.
    EXPECT_EQ(me->id() + Kiv::authToken(), ada.id + ada.token);
    EXPECT_FALSE(me->isAnonymous());

    // An answer without the requested player is an error, not an empty list.
    backend.replaceAnswers({ "/models/get" }, "{}");
    EXPECT_EQ(awaitError(Kiv::store().getCustomModels<KivMe>({ ada.id }, "user")), "SERVER_ERROR");
}

TEST_F(AccountTest, TheRefreshRunsOnlyWhileSwitchedOnAndLoggedIn)
{
    // Emptying the request log first limits the count to this minute. Four refreshes in 61 seconds
    // fit one every 15, at 15, 30, 45 and 60, with a second to spare for the last.
    const auto refreshesInAMinute = [this] {
        backend.takeRequests();
        wait(61'000);
        return backend.requests("/client/refresh").size();
    };
    EXPECT_EQ(refreshesInAMinute(), 0);
    Kiv::setRefresh(true);
    initClient();
    EXPECT_EQ(refreshesInAMinute(), 4);
    await(Kiv::loginService().logOut());
    EXPECT_EQ(refreshesInAMinute(), 0);
}

TEST_F(AccountTest, TheRealTimeChannelDeliversOnlyWhileEnabled)
{
    // Takes a new name each time, because the sign of delivery is that the sender turns up in the
    // user cache. A sender already known would pass without any message arriving.
    const auto hearsFrom = [this](const std::string& name) {
        const auto sender = signUp(name);
        say(sender, connect(sender, ada.id), "Hello");
        wait(1000);
        return Kiv::userService().getCachedUserById(sender.id) != nullptr;
    };
    Kiv::realTime().setEnabled(false);
    EXPECT_FALSE(hearsFrom("ben"));
    Kiv::realTime().setEnabled(true);
    settle();
    EXPECT_TRUE(hearsFrom("cleo"));
    // Switching the channel off and on again must get by without a subscribe request.
    EXPECT_TRUE(backend.requests("/realtime/subscribe").empty());

    restart();
    Kiv::realTime().setEnabled(true);
    settle();
    EXPECT_TRUE(hearsFrom("dan"));
}

TEST_F(AccountTest, KnowsTheFamilysAppsAndReachesOtherUsers)
{
    EXPECT_EQ(Kiv::appService().getCachedApp(KivApp::PARLENDO)->authToken(), ada.token);
    EXPECT_NE(await(Kiv::appService().getApp(KivApp::PARLENDO))->host(), "");
    // An unknown app is a successful answer holding null, so callers have to check the pointer.
    EXPECT_EQ(await(Kiv::appService().getApp("Unknown")), nullptr);

    const auto ben = await(Kiv::userService().getUser(signUp("ben").id));
    await(Kiv::deviceLogin("push-secret"));
    await(Kiv::notifications().sendNotification(*ben, "Your turn"));
    EXPECT_EQ(backend.requests("/client/notification/send").at(0).field("useFacebook"), "true");
    EXPECT_EQ(countLogged("push-secret"), 0);
}

TEST_F(AccountTest, ASocialProfileIsFreshForADayAndAnInvitableFriendKeepsOneRecord)
{
    auto& friends = Kiv::facebookService();
    natives.facebook->answers["9"] = { { "id", "9" }, { "first_name", "Ben" } };
    await(friends.getFacebookProfile("9"));
    natives.facebook->answers["9"]["first_name"] = "Benjamin";
    // Exactly 24 hours later, 86,400,000 milliseconds, the cached profile still counts as fresh.
    // One millisecond more and the new name is fetched.
    clock().jumpCalendar(86'400'000);
    EXPECT_EQ(await(friends.getFacebookProfile("9"))->firstName(), "Ben");
    clock().jumpCalendar(1);
    EXPECT_EQ(await(friends.getFacebookProfile("9"))->firstName(), "Benjamin");

    // The two records differ in id but share the name and are both not installed, so the second
    // takes the place of the first.
    for (const auto* id : { "old", "new" })
        friends.processFacebookProfileData({ { "id", id }, { "first_name", "Cleo" }, { "installed", false } });
    EXPECT_THAT(mapped(friends.getCachedFacebookProfiles(), &KivModel::id), ElementsAre("9", "new"));
}

TEST_F(AccountTest, WhatIsSentToFriendsCarriesAReferral)
{
    const auto link = "https://" + Kiv::app()->host() + "/page";
    // The first link points to the app's own host and the second elsewhere, to show that the
    // referral is added only to the former.
    Kiv::facebookService().shareAction(
        "win", { { "object", link + "#top" }, { "other", "https://example.com" } }, "promo");
    // The referral parameters go before the "#top" fragment, since anything after the "#" would
    // belong to the fragment. The separate "ref" entry joins the reference and the sender's id.
    const Json expected = {
        { "object", link + "?&source_userId=" + ada.id + "&source_appId=Ombrix&source_ref=promo#top" },
        { "other", "https://example.com" },
        { "ref", "promo__userId" + ada.id },
    };
    EXPECT_EQ(toJsonText(natives.facebook->postedActions.at(0).second), toJsonText(expected));

    natives.facebook->answers["invite"] = { { "cancel", true } };
    EXPECT_EQ(awaitError(Kiv::facebookService().sendRequest("Play!", { "9" })), "CANCELLED_BY_USER");
}

}
}
