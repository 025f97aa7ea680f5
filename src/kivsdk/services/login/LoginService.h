#pragma once

#include "base/Future.h"
#include "base/Scope.h"

namespace ombrix {

class KivMe;
class KivPotentialAccount;

/// The only way into and out of an account.
class LoginService : public Singleton<LoginService> {
public:
    static constexpr auto LOGIN_METHOD_EMAIL = "email";
    static constexpr auto LOGIN_METHOD_SSO = "sso";
    static constexpr auto LOGIN_METHOD_FACEBOOK = "facebook";
    static constexpr auto LOGIN_METHOD_ANONYMOUS = "anonymous";

    using PotentialAccounts = std::vector<Ref<KivPotentialAccount>>;

    LoginService();

    /// An attempt has passed its own checks. It may still fail.
    Signal<> loggingIn;

    /// Comes before the attempt's future completes.
    Signal<Ref<KivMe>> loggedIn;

    /// The player is still there.
    Signal<> loggingOut;

    /// The back-end has answered the log-out, or failed to.
    Signal<> loggedOut;

    Signal<Ref<KivPotentialAccount>>& addedPotentialAccount();
    Signal<Ref<KivPotentialAccount>>& updatedPotentialAccount();
    Signal<Ref<KivPotentialAccount>>& changedPotentialAccount();

    /// Waits for the library to be configured, and fails if nobody is logged in then.
    Future<Unit> isUserLoggedIn() const;

    /// The accounts used on this device, the latest first. The answer also names the family's apps and their hosts.
    Future<PotentialAccounts> getPotentialAccounts();
    PotentialAccounts getCachedPotentialAccounts(bool sortByLastConnectionTime = true) const;

    Future<Ref<KivMe>> createUserWithEmail(const std::string& email);
    Future<Ref<KivMe>> createUserWithFacebook();
    Future<Ref<KivMe>> createUserAsAnonymous();

    Future<Ref<KivMe>> logInWithEmail(const std::string& email, const std::string& password);
    Future<Ref<KivMe>> logInWithEmailToken(const std::string& token);
    Future<Ref<KivMe>> loginWithSSO(const KivPotentialAccount& account);

    /// Fails with "NOT_EXPECTED_ACCOUNT" when the player picks another social identity than `expectedAccountId`.
    Future<Ref<KivMe>> loginWithFacebook(
        const std::string& emailToPair = {}, const std::string& expectedAccountId = {});

    Future<Json> sendResetPasswordForEmail(const std::string& email);

    /// Forgets the player at once, whatever the back-end will say. Gives the former user id; empty if there was none.
    Future<std::string> logOut();

    // Library-internal.

    Ref<KivPotentialAccount> processPotentialAccountData(const Json& record);

private:
    /// Runs `attempt`, which gives a me record, between the signals and tracking events of a login.
    Future<Ref<KivMe>> logIn(const char* method, const std::function<Future<Json>()>& attempt);
    Ref<KivMe> completeLogin(const Json& record, const char* method);

    /// The token that the family's apps share on this device; empty when there is none.
    Future<std::string> readSharedCredentials();
};

}
