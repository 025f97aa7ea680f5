#include "PlayerTest.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/login/KivPotentialAccount.h"
#include "kivsdk/services/login/LoginService.h"
#include "kivsdk/services/user/KivProfile.h"
#include "logic/constant/PopUpErrorConstants.h"
#include "logic/constant/PopUpInfoConstants.h"
#include "logic/controller/SouvenirController.h"
#include "logic/proxy/NotificationNewBadgesProxy.h"

namespace ombrix {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto PASSWORD = "correct horse";

class SessionControllerTest : public PlayerTest {
protected:
    void awaitSession()
    {
        ASSERT_TRUE(waitUntil([&] { return user().isUserRegistered() && !screens->isLoading; }));
        settle();
    }

    /// Whether a return to the foreground fetches anything.
    bool refreshes()
    {
        backend.takeRequests();
        session().refreshSession();
        settle();
        return !backend.requests("/models/get").empty();
    }

    /// Leaves the identity with an account of its own, and the phone logged out.
    std::string giveSocialIdentityAnAccount()
    {
        useSocialIdentity("555");
        natives.facebook->loggedIn = true;
        session().signUpWithFacebook();
        awaitSession();
        const auto id = Kiv::me()->id();
        logOut();
        return id;
    }
};

TEST_F(SessionControllerTest, AReturningPlayerWithoutANetworkWaitsAtThePopUp)
{
    EXPECT_EQ(screens->current(), "LoginScreen");
    startPlaying("ada");
    Device::instance().setOnline(false);
    backend.takeRequests();
    session().checkUserStateAtStartup();
    EXPECT_EQ(awaitPopUp(), "NOT_CONNECTED_ERROR");
    EXPECT_THAT(backend.requests("/client/init"), IsEmpty());

    Device::instance().setOnline(true);
    dismissPopUp();
    awaitScreen("PvpScreen");
    EXPECT_EQ(backend.requests("/client/init").size(), 1u);
}

TEST_F(SessionControllerTest, ASessionThatCannotStartLogsThePlayerOut)
{
    startPlaying("ada");
    backend.replaceAnswers({ "/client/init" }, SERVER_TROUBLE);
    restart();
    EXPECT_EQ(awaitPopUp(), "SERVER_ERROR");
    dismissPopUp();
    awaitScreen("LoginScreen");
    EXPECT_EQ(Kiv::me(), nullptr);
}

TEST_F(SessionControllerTest, ARefreshWaitsTwentySecondsUnlessTheWeekHasChanged)
{
    startPlaying("ada");
    EXPECT_TRUE(refreshes());
    wait(20'000);
    EXPECT_FALSE(refreshes());
    wait(1);
    EXPECT_TRUE(refreshes());

    user().setTrackingWeekId("2026-1");
    settle();
    EXPECT_TRUE(refreshes());
    awaitScreen("WeeklyResultScreen");
}

TEST_F(SessionControllerTest, ASignUpChecksBothNamesAndCanBeRepeatedAfterFailingHalfway)
{
    signUp("bob");
    await(Kiv::loginService().getPotentialAccounts());
    const auto refusalOf = [&](const char* email, const char* name) {
        const auto attempt = session().signUpWithEmail(email, name);
        const auto id = awaitPopUp();
        dismissPopUp();
        EXPECT_TRUE(attempt.hasFailed());
        return id;
    };
    EXPECT_EQ(refusalOf("nonsense", ""), "INVALID_EMAIL");
    EXPECT_EQ(refusalOf("bob@example.com", "ada"), "USER_ALREADY_EXISTS");
    EXPECT_EQ(refusalOf("ada@example.com", "bob"), "ALREADY_TAKEN");
    backend.replaceAnswers({ "/update" }, SERVER_TROUBLE);
    EXPECT_EQ(refusalOf("ada@example.com", "ada"), "SERVER_ERROR");

    EXPECT_EQ(await(session().signUpWithEmail("ada@example.com", "ada"))->profile()->userName(), "ada");
    awaitSession();
    EXPECT_EQ(backend.requests("/user/account/email/welcome").size(), 1u);
}

TEST_F(SessionControllerTest, ASignUpWhoseAnswerIsLostSignsUpOnceAndTheAddressStaysRefusedToOthers)
{
    await(Kiv::loginService().getPotentialAccounts());
    backend.dropAnswers({ "/user/account/create" });
    EXPECT_EQ(await(session().signUpWithEmail("ada@example.com", "ada"))->profile()->userName(), "ada");
    awaitSession();

    const auto sent = backend.requests("/user/account/create");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].fields, sent[1].fields) << "the resend is the same request";
    EXPECT_EQ(backend.requests("/user/account/email/welcome").size(), 1u);
    const Json stranger = { { "email", "ada@example.com" }, { "deviceId", "another phone" },
        { "requestKey", sent[0].field("requestKey").value_or("") } };
    EXPECT_EQ(call("/user/account/create", stranger)["error"], "USER_ALREADY_EXISTS");
}

TEST_F(SessionControllerTest, AnEmailLoginFollowsItsPopUp)
{
    const auto bob = signUp("bob");
    await(Kiv::loginService().getPotentialAccounts());
    session().sendResetPassword(bob.email);
    EXPECT_EQ(awaitPopUp(), PopUpInfoConstants::RESET_PASSWORD_EMAIL_SENT);
    dismissPopUp();

    const auto unknown = session().logInWithKivAccount("nobody@example.com", PASSWORD);
    EXPECT_EQ(awaitPopUp(), "USER_NOT_FOUND");
    confirmPopUp();
    EXPECT_TRUE(unknown.hasSucceeded());

    const auto refused = session().logInWithSSO(KivPotentialAccount(bob.id));
    EXPECT_EQ(awaitPopUp(), "INVALID_INPUT");
    dismissPopUp();
    EXPECT_EQ(awaitError(refused), "INVALID_INPUT");
}

TEST_F(SessionControllerTest, ASocialLoginIsSilentWhenCancelledOrUnknown)
{
    useSocialIdentity("555");
    natives.facebook->userCancels = true;
    EXPECT_EQ(awaitError(session().logInWithFacebook()), "CANCELLED_BY_USER");
    natives.facebook->userCancels = false;
    EXPECT_EQ(awaitError(session().logInWithFacebook()), "USER_NOT_FOUND");
    EXPECT_FALSE(screens->isLoading);
    EXPECT_THAT(screens->popUpIds(), IsEmpty());

    session().signUpWithFacebook();
    awaitSession();
    EXPECT_EQ(Kiv::me()->profile()->facebookID(), "555");
}

TEST_F(SessionControllerTest, PairingPaysItsRewardOnce)
{
    startPlaying("ada");
    useSocialIdentity("555");
    await(session().pairWithFacebook());
    settle();
    await(session().pairWithFacebook());
    settle();
    EXPECT_EQ(user().getUserCoins(), 150);
    EXPECT_EQ(backend.requests("/shop/purchase").size(), 1u);
}

TEST_F(SessionControllerTest, PairingWithSomebodyElsesIdentitySwitchesAccountsOnlyOnRequest)
{
    const auto otherId = giveSocialIdentityAnAccount();
    const auto ada = startPlaying("ada", { { "category", { { "101", 80 } } } });

    session().pairWithFacebookIfNoError();
    EXPECT_EQ(awaitPopUp(), PopUpErrorConstants::CANNOT_PAIR_WITH_FACEBOOK_WITHOUT_LOSING_SESSION);
    dismissPopUp();
    session().pairWithFacebook();
    EXPECT_EQ(awaitPopUp(), "LINKED_TO_ANOTHER_ACCOUNT");
    dismissPopUp();
    EXPECT_THAT(screens->popUpIds(), IsEmpty());
    EXPECT_FALSE(natives.facebook->loggedIn);
    EXPECT_EQ(Kiv::me()->id(), ada.id);

    session().pairWithFacebook();
    awaitPopUp();
    confirmPopUp();
    awaitSession();
    EXPECT_EQ(Kiv::me()->id(), otherId);
    EXPECT_EQ(user().getXpForCategory("101"), 0);
}

TEST_F(SessionControllerTest, ASecondPlayerOnTheDeviceSeesNothingOfTheFirsts)
{
    auto& badges = NotificationNewBadgesProxy::instance;
    auto& souvenirs = SouvenirController::instance;
    const auto bob = signUp("bob");
    saveCustomModel(bob, "user", { { "tutoVersion", 1 } });
    saveCustomModel(bob, "notifNewBadges", { { "unlockedCategoriesIdToBeSeen", { "202" } } });
    resetPassword(bob.email, PASSWORD);

    startPlaying("ada", { { "category", { { "101", 80 } } }, { "likedImages", { "photo" } } });
    badges().addsCategoryNewlyUnlocked("103");
    souvenirs().updateUserProgressionAfterQuiz(5, bob.id, "101", true);
    user().unsyncUserCoins();
    user().addCoinsWon(3);
    backend.setReachable(false);
    logOut();
    backend.setReachable(true);
    EXPECT_EQ(user().getUserCoins(), 0);
    EXPECT_EQ(gameNatives.backgroundFetch->path, "");

    // Bob's record arrives, and the destination screen asks about badges before those do.
    backend.delayAnswers({ .path = "/models/get", .times = 2, .skip = 1 }, 1000);
    session().logInWithKivAccount(bob.email, PASSWORD);
    awaitSession();
    badges().markDefaultDestinationAsAlreadySeen({ USA });
    wait(5000);

    EXPECT_EQ(user().getUserCoins(), 100);
    EXPECT_THAT(user().getXpForCategories(), IsEmpty());
    EXPECT_THAT(user().getLikedImages(), IsEmpty());
    EXPECT_THAT(souvenirs().getSouvenirsObtained(), IsEmpty());
    EXPECT_EQ(souvenirs().getSouvenirToSeeNumber(), 0);
    EXPECT_FALSE(badges().isCategoryNewlyUnlocked("103"));
    EXPECT_THAT(toTexts(stored(currentPlayer(), "notifNewBadges")["unlockedCategoriesIdToBeSeen"]), ElementsAre("202"));
}

}

}
