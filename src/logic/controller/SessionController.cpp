/*
 * Takes a player from start-up, log-in or sign-up into a running session, refreshes that session,
 * and ends it at log-out. Every log-in and sign-up that succeeds ends in userIsLoggedIn, which
 * then shares startSessionForLoggedInUser with the player who was still logged in at start-up.
 * From there the answer of clientInit sets the weekly clock, the user is registered, and only then
 * do the tutorial, the fetches and the launch arguments follow. Failures are mostly turned into
 * futures that follow a pop-up, so a future that succeeds may carry a null player.
 */
#include "logic/controller/SessionController.h"

#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/AccountService.h"
#include "kivsdk/services/account/KivEditableProfile.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/facebook/FacebookFutures.h"
#include "kivsdk/services/login/LoginService.h"
#include "logic/Game.h"
#include "logic/Logger.h"
#include "logic/constant/GameConstants.h"
#include "logic/constant/PopUpErrorConstants.h"
#include "logic/constant/PopUpInfoConstants.h"
#include "logic/controller/ErrorHandlerController.h"
#include "logic/controller/GameShortcuts.h"
#include "logic/controller/InterstitialController.h"
#include "logic/controller/LocalNotificationController.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/SettingsController.h"
#include "logic/controller/ShopController.h"
#include "logic/controller/SouvenirController.h"
#include "logic/controller/TutorialController.h"
#include "logic/controller/UserLocalDiscoveryController.h"
#include "logic/controller/WeeklyResultController.h"
#include "logic/manager/IOBFacebook.h"
#include "logic/manager/ServerCallManager.h"
#include "logic/proxy/ChatProxy.h"
#include "logic/proxy/NotificationNewBadgesProxy.h"
#include "logic/proxy/PvpProxy.h"
#include "logic/proxy/UserProxy.h"
#include "platform/Clock.h"

namespace ombrix {

namespace {

using FutureMe = Future<Ref<KivMe>>;

// Compared with a difference of Clock::elapsed(), in milliseconds. The limit itself is still
// quiet: 20,000 ms after the last refresh nothing is fetched, 20,001 ms after it the fetch runs.
constexpr double QUIET_MS_AFTER_REFRESH = 20'000;

/// A pop-up that stands in for a log-in has no player to give.
FutureMe withoutPlayer(const Future<Unit>& popUp)
{
    // Whoever follows this future has to test the player for null, since success here only means
    // that the pop-up was answered.
    return popUp.map([] { return Ref<KivMe>(); });
}

/// After a failure, follows the future that `recover` makes of the error.
FutureMe recovering(const FutureMe& attempt, FutureMe (*recover)(const Error&))
{
    // A success is wrapped up again unchanged, so `recover` sees nothing but errors. It is a plain
    // function pointer: a lambda passed here can capture nothing and must reach controllers
    // through their singletons.
    return attempt.chainResult([recover](const Either<Ref<KivMe>>& result) {
        return result.isRight() ? FutureMe::completedEither(result) : recover(result.getLeft());
    });
}

// Empties the caches that outlive a single player. A new proxy or controller that keeps one
// player's data belongs in this list, or the next player to log in would meet it.
void forgetPlayer()
{
    PvpProxy::instance().clean();
    UserProxy::instance().clean();
    ChatProxy::instance().clean();
    NotificationNewBadgesProxy::instance().clean();
    SouvenirController::instance().clean();
}

void logOutOfFacebook()
{
    if (Game::facebook().isLogIn())
        Game::facebook().logout();
}

// Both callers test isLogIn() first; this function does not. Neither of them waits for the
// answers.
void refreshFacebookState()
{
    auto& facebook = Game::facebook();
    // For the permissions that come with the answer.
    facebook.getMyUserInfo({});
    facebook.deleteInvites();
    facebook.fetchLikePageOnFacebook(GameConstants::FACEBOOK_PAGE_ID());
}

// The contacts are worked out again only after the friends have arrived. A failed fetch leaves out
// that step.
void fetchFacebookFriends()
{
    PvpController::instance().fetchFacebookFriends().onSuccess(
        [] { PvpController::instance().computeContactsToBeSeen(); });
}

/// What no screen has to wait for.
void startBackgroundWork()
{
    // This runs when a session starts and again on each refresh that is not skipped, so whatever
    // is added here must bear being repeated.
    NotificationNewBadgesProxy::instance().fetchJoinedFriends();
    SouvenirController::instance().fetchUserProgression();
    UserLocalDiscoveryController::instance().startAssistant();
    InterstitialController::instance().fetchData();
    if (const auto& backgroundFetch = natives().backgroundFetch)
        backgroundFetch->updateFetchUrl("/game/list");
}

/// An address that is the player's own counts as free, so that a sign-up that failed halfway can be repeated.
Future<Unit> validateEmail(const std::string& email)
{
    return Kiv::accountService().validateEmail(email, true).ignoreValue().mapResult([](const Either<Unit>& result) {
        // Only a taken address needs a closer look; success and other errors pass through as they
        // are. With "takenBySelf" set the refusal becomes a success. Without the flag, or without
        // a server error to read it from, it becomes USER_ALREADY_EXISTS.
        if (result.isRight() || result.getLeft() != KivSdkErrors::USERNAME_ALREADY_TAKEN)
            return result;
        const auto* refusal = result.getLeft().serverError();
        return refusal && flagAt(refusal->data(), "takenBySelf")
            ? Either<Unit>::Right({})
            : Either<Unit>::Left(KivSdkErrors::USER_ALREADY_EXISTS);
    });
}

// The name is optional at sign-up, so an empty one passes without a call to the server.
// takeUsername skips it in the same way.
Future<Unit> validateUsername(const std::string& userName)
{
    if (userName.empty())
        return Future<Unit>::completed();
    return Kiv::accountService().validateUsernameAndCheckAvailability(userName).ignoreValue();
}

// The account is created from the address alone, so the name can only be set afterwards, on the
// profile of the new player. If this step fails, the account already exists.
FutureMe takeUsername(const Ref<KivMe>& me, const std::string& userName)
{
    if (userName.empty())
        return FutureMe::completed(me);
    const auto profile = make<KivEditableProfile>(me);
    profile->setUserName(userName);
    return Kiv::accountService().updateMeProfile(*profile);
}

/// Before a log-in only the look-up of the device's accounts names it, and that may have failed.
Future<Unit> findGameBackEnd()
{
    // The accounts found are thrown away. The call is made for what it leaves behind in
    // Kiv::app().
    return Kiv::app() ? Future<Unit>::completed() : Kiv::loginService().getPotentialAccounts().ignoreValue();
}

// The log-in to the social network is undone whatever the reason, so that isLogIn() does not stay
// true after a failed pairing. A cancellation and an error without a code are then passed over in
// silence.
void reportPairingFailure(const Error& error)
{
    logOutOfFacebook();
    if (error == KivSdkErrors::LINKED_TO_ANOTHER_ACCOUNT)
        ErrorHandlerController::instance().displayDefaultError(
            PopUpErrorConstants::CANNOT_PAIR_WITH_FACEBOOK_WITHOUT_LOSING_SESSION);
    else if (!error.code().empty() && error != KivSdkErrors::CANCELLED_BY_USER)
        ErrorHandlerController::instance().displayDefaultError(error);
}

}

void SessionController::checkUserStateAtStartup()
{
    // Comes first so that language and sound are in force before any screen is shown.
    SettingsController::instance().loadSettings();
    Kiv::loginService()
        .isUserLoggedIn()
        .onError(this, &SessionController::startSessionForLoggedOutUser)
        .onSuccess(this, [this] {
            // Without a network the error handler receives startSessionForReturningUser as the
            // step to carry on with, so the session is not started from here.
            if (natives().networkInfo->isConnected())
                return startSessionForReturningUser();
            ErrorHandlerController::instance().handleDefaultError(
                KivSdkErrors::NOT_CONNECTED, this, &SessionController::startSessionForReturningUser);
        });
}

void SessionController::startSessionForLoggedOutUser()
{
    // The counterpart is cancelRetention() in startSessionForLoggedInUser: the reminder is meant
    // for somebody who is logged out.
    LocalNotificationController::instance().setupRetentionNotification();
    screens().showLoginScreen();
}

void SessionController::startSessionForReturningUser()
{
    screens().showPreloader();
    startSessionForLoggedInUser();
}

void SessionController::userIsLoggedIn()
{
    // Pairing can switch accounts with no log-out in between.
    forgetPlayer();
    // The list is shown before the veil, so that it lies ready underneath while the session
    // starts.
    screens().showPvpListScreen();
    screens().showLoadingScreen();
    startSessionForLoggedInUser();
}

void SessionController::startSessionForLoggedInUser()
{
    LocalNotificationController::instance().cancelRetention();
    if (Game::facebook().isLogIn())
        refreshFacebookState();

    const auto& push = natives().pushNotification;
    // "serverTime" is read by initLoggedInUserSession for the weekly clock, so it has to stay in
    // the request. Without push notifications the token is sent as an empty text.
    Kiv::clientInit({ "contacts", "users", "pendingReminders", "serverTime" }, push ? push->token() : "")
        .onSuccess(this, &SessionController::initLoggedInUserSession)
        .onError(&ErrorHandlerController::instance(), &ErrorHandlerController::handleSessionError);
}

void SessionController::initLoggedInUserSession(const Json& data)
{
    WeeklyResultController::instance().syncWithServer(numberAt(data, "serverTime"));
    // Registration can succeed without giving a player. The session then stops here, with no
    // reward, tutorial, fetches or launch arguments.
    UserProxy::instance().registerUser().onSuccess(this, [this](const Ref<KivMe>& me) {
        if (!me)
            return;
        ShopController::instance().claimPremiumReward();
        onUserLoggedIn();
    });
}

void SessionController::onUserLoggedIn()
{
    TutorialController::instance().startTutorial();
    if (Game::facebook().isLogIn())
        fetchFacebookFriends();
    startBackgroundWork();
    // Comes after the tutorial and the fetches have been started, but does not wait for the
    // fetches to finish.
    Game::instance().processLaunchArguments();
}

void SessionController::refreshSession()
{
    // Done on every call, even when the quiet period below stops the rest.
    natives().tracker->refreshSession();

    const double now = Clock::instance().elapsed();
    // A changed week overrides the quiet period, and so does an empty _lastTimeRefreshed. With a
    // last refresh at 5,000 ms, a call at 18,000 ms is dropped unless the week has changed, while
    // one at 25,001 ms goes ahead.
    const bool hasWeekChanged = WeeklyResultController::instance().shouldWaitSyncData();
    if (!hasWeekChanged && _lastTimeRefreshed && now - *_lastTimeRefreshed <= QUIET_MS_AFTER_REFRESH)
        return Logger::warn("don't refresh the session on focus in");
    // Noted before the fetches start, so a refresh that fails also begins a quiet period.
    _lastTimeRefreshed = now;

    // Kept apart from the joined future because the friends further down wait for the matches
    // alone, while the weekly result waits for the player's record too.
    const auto matches = PvpController::instance().fetchPvps(true);
    const auto matchesAndRecord = matches.join(UserProxy::instance().refresh());
    if (hasWeekChanged && PvpProxy::instance().getEnablePvpRefresh()) {
        screens().showLoadingScreen();
        // onResult runs after a failure as well, so the weekly result is considered whichever way
        // the fetches end.
        matchesAndRecord.onResult([] { WeeklyResultController::instance().showWeeklyResultScreenIfNecessary(); });
    }
    if (Game::facebook().isLogIn()) {
        matches.onSuccess(&fetchFacebookFriends);
        refreshFacebookState();
    }
    startBackgroundWork();
}

FutureMe SessionController::logInWithFacebook()
{
    screens().showLoadingScreen();
    return followFacebookLogin(Kiv::loginService().loginWithFacebook());
}

void SessionController::signUpWithFacebook()
{
    screens().showLoadingScreen();
    followFacebookLogin(Kiv::loginService().createUserWithFacebook());
}

// userIsLoggedIn hangs on the log-in itself and not on the recovered future. That one can also
// succeed, with null, after a pop-up, and would start a session for nobody.
FutureMe SessionController::followFacebookLogin(const FutureMe& login)
{
    return recovering(login.onSuccess(this, &SessionController::userIsLoggedIn), [](const Error& error) {
        screens().removeLoadingScreen();
        return withoutPlayer(ErrorHandlerController::instance().handleFacebookLoginError(error));
    });
}

Future<Unit> SessionController::logInWithKivAccount(const std::string& userEmail, const std::string& userPassword)
{
    screens().showLoadingScreen();
    // Carries the answer to the error pop-up, not the outcome of the log-in. A success shows
    // itself only through userIsLoggedIn.
    const TriggerFuture<Unit> popUp;
    popUp.abandon("a log-in that succeeds shows no pop-up");
    Kiv::loginService()
        .logInWithEmail(userEmail, userPassword)
        .onSuccess(this, &SessionController::userIsLoggedIn)
        .onError([popUp](const Error& error) { popUp.bind(screens().showErrorPopUp(error.code())); });
    return popUp;
}

FutureMe SessionController::signUpWithEmail(const std::string& userEmail, const std::string& userName)
{
    screens().showLoadingScreen();
    // Address and name are both checked before the account is created, so a refusal of either
    // leaves no account behind. The first failure skips the remaining steps and reaches
    // checkError, which is handed successes too.
    return validateEmail(userEmail)
        .chain([userName] { return validateUsername(userName); })
        .chain([userEmail] { return Kiv::loginService().createUserWithEmail(userEmail); })
        .chain([userName](const Ref<KivMe>& me) { return takeUsername(me, userName); })
        .onSuccess(this,
            [this, userEmail] {
                // Runs once the name is set as well, so neither the session nor the welcome email
                // starts for a sign-up that is half done.
                userIsLoggedIn();
                ServerCallManager::instance().sendWelcomeEmail(userEmail);
            })
        .chainResult(
            [](const Either<Ref<KivMe>>& result) { return ErrorHandlerController::instance().checkError(result); });
}

FutureMe SessionController::logInWithSSO(const KivPotentialAccount& potentialAccount)
{
    screens().showLoadingScreen();
    const auto login = Kiv::loginService().loginWithSSO(potentialAccount);
    return recovering(login.onSuccess(this, &SessionController::userIsLoggedIn), [](const Error& error) {
        // However the pop-up is left, the future ends in the error of the log-in and not in the
        // answer to the pop-up.
        return screens().showErrorPopUp(error.code()).chainResult([error] { return FutureMe::failed(error); });
    });
}

Future<Unit> SessionController::sendResetPassword(const std::string& email)
{
    screens().showLoadingScreen();
    // A failed look-up skips the request and arrives at the last step as an error, so it ends in
    // the error pop-up too.
    return findGameBackEnd()
        .chain([email] { return Kiv::loginService().sendResetPasswordForEmail(email); })
        .chainResult([](const Either<Json>& result) {
            return result.isRight() ? screens().showPopUp(PopUpInfoConstants::RESET_PASSWORD_EMAIL_SENT)
                                    : screens().showErrorPopUp(result.getLeft().code());
        });
}

void SessionController::logOutFromKivAccount()
{
    forgetPlayer();
    screens().showLoadingScreen();
    logOutOfFacebook();
    UserLocalDiscoveryController::instance().clean();
    if (const auto& backgroundFetch = natives().backgroundFetch)
        backgroundFetch->clean();
    SettingsController::instance().clearSettings();
    // onResult, not onSuccess: the login screen has to appear even if the server cannot be
    // reached. The local clean-up above does not wait for the answer.
    Kiv::loginService().logOut().onResult([] { screens().showLoginScreen(); });
    if (const auto& push = natives().pushNotification)
        push->setBadgeNumberValue(0);
}

FutureMe SessionController::pairWithFacebook()
{
    // The reward hangs on the pairing itself. An ALREADY_LINKED error that `settle` turns into a
    // success therefore claims nothing.
    const auto pairing
        = Kiv::accountService().pairFacebook().onSuccess([] { ShopController::instance().claimFacebookReward(); });
    // ALREADY_LINKED counts as success and gives the current player. For LINKED_TO_ANOTHER_ACCOUNT
    // a confirmed pop-up starts a log-in to that other account, which the returned future does not
    // wait for. The lambda uses instance() because it may not capture `this`.
    const auto settle = [](const Error& error) {
        if (error == KivSdkErrors::ALREADY_LINKED)
            return FutureMe::completed(Kiv::me());
        if (error == KivSdkErrors::LINKED_TO_ANOTHER_ACCOUNT)
            return withoutPlayer(
                screens().showErrorPopUp(error.code()).onSuccess([] { instance().logInWithFacebook(); }));
        return FutureMe::failed(error);
    };
    // Sees only what `settle` has left as a failure, including a pop-up whose own future fails.
    return recovering(pairing, settle).onError(&reportPairingFailure);
}

FutureMe SessionController::pairWithFacebookIfNoError()
{
    // Nothing is recovered here, so LINKED_TO_ANOTHER_ACCOUNT reaches reportPairingFailure and
    // gives a message without an offer to switch.
    return Kiv::accountService().pairFacebook().onError(&reportPairingFailure);
}

Future<Unit> SessionController::askFacebookPublishPermissionsIfNecessary(const std::string& ref)
{
    return askCustomPermissionsIfNecessary({ GameConstants::FACEBOOK_PUBLISH_PERMISSIONS }, ref);
}

Future<Unit> SessionController::askCustomPermissionsIfNecessary(
    const std::vector<std::string>& permissions, const std::string&)
{
    auto& facebook = Game::facebook();
    const auto me = Kiv::me();
    // Both halves are needed: an account that is linked to the social network, and a live log-in
    // on this device. A linked player who is logged out there is not asked, and the future
    // completes. Completion therefore does not prove that the permission was given.
    const bool isFacebookPlayer = me && me->profile() && !me->profile()->facebookID().empty() && facebook.isLogIn();
    if (!isFacebookPlayer || facebook.hasPermissions(permissions))
        return Future<Unit>::completed();

    const TriggerFuture<Unit> granted;
    facebook.askPublishPermissions(permissions, loginCallbacksFor(granted));
    return granted;
}

}
