#pragma once

#include "base/Future.h"
#include "base/Scope.h"

namespace ombrix {

class KivMe;
class KivPotentialAccount;

/// The player's way into the game and out of it: start-up, log-in, sign-up, refresh and log-out.
///
/// A log-in or a sign-up runs under the loading veil and ends on the player's first screen. A failure shows its own
/// pop-up, and the future then follows that pop-up unless it says otherwise.
class SessionController : public Singleton<SessionController> {
public:
    /// Shows the login screen, or starts the session of the player who is still logged in.
    void checkUserStateAtStartup();

    /// For each return to the foreground. It fetches at most once in 20 seconds, unless the week has changed.
    void refreshSession();

    /// Fails at once, showing nothing, with "CANCELLED_BY_USER" or "USER_NOT_FOUND".
    Future<Ref<KivMe>> logInWithFacebook();
    void signUpWithFacebook();

    /// Never completes after a successful log-in. It succeeds when the player confirms the pop-up of an unknown
    /// address.
    Future<Unit> logInWithKivAccount(const std::string& userEmail, const std::string& userPassword);
    /// The name may be empty.
    Future<Ref<KivMe>> signUpWithEmail(const std::string& userEmail, const std::string& userName);

    /// Fails with the error once its pop-up has closed.
    Future<Ref<KivMe>> logInWithSSO(const KivPotentialAccount& potentialAccount);

    /// Follows the pop-up that tells the outcome.
    Future<Unit> sendResetPassword(const std::string& email);

    /// Forgets the player, and ends on the login screen even without a network.
    void logOutFromKivAccount();

    /// Links the social identity and claims its reward. If it belongs to another account, the player may switch to that
    /// one; the future then gives null.
    Future<Ref<KivMe>> pairWithFacebook();
    /// Links it without a reward, and never switches accounts.
    Future<Ref<KivMe>> pairWithFacebookIfNoError();

    /// Completes at once for a player who has the permission, or is not on the social network.
    Future<Unit> askFacebookPublishPermissionsIfNecessary(const std::string& ref);

private:
    void startSessionForLoggedOutUser();
    void startSessionForReturningUser();
    void userIsLoggedIn();
    void startSessionForLoggedInUser();
    void initLoggedInUserSession(const Json& data);
    void onUserLoggedIn();
    /// The ref names the action that needs them, and changes nothing.
    Future<Unit> askCustomPermissionsIfNecessary(const std::vector<std::string>& permissions, const std::string& ref);
    /// Ends a log-in or a sign-up by way of the social network.
    Future<Ref<KivMe>> followFacebookLogin(const Future<Ref<KivMe>>& login);

    /// On the app's clock; nothing before the first refresh.
    std::optional<double> _lastTimeRefreshed;
};

}
