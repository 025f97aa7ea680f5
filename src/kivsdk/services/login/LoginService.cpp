#include "kivsdk/services/login/LoginService.h"

#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/core/KivModel.h"
#include "kivsdk/datastore/KivSignalQueue.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/natives/KivNativeServices.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/server/ServerRequest.h"
#include "kivsdk/services/account/AccountService.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/app/AppService.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/facebook/FacebookFutures.h"
#include "kivsdk/services/login/KivPotentialAccount.h"
#include "kivsdk/services/tracking/TrackingService.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/KivPasswordUtil.h"
#include "kivsdk/utils/KivTools.h"
#include "kivsdk/utils/KivUtils.h"
#include "platform/Secrets.h"

namespace ombrix {

namespace {

using FutureMe = Future<Ref<KivMe>>;
using Account = KivPotentialAccount;

Future<Json> createAccount(Json data)
{
    data["appId"] = Kiv::appId();
    data["deviceId"] = Kiv::tools().getDeviceID();
    data["locale"] = Kiv::tools().getDeviceLocale();
    return KivSDKRequest::call("/user/account/create", data);
}

Future<Json> authenticate(Json data)
{
    data["appId"] = Kiv::appId();
    Kiv::tools().applyDeviceIDs(data);
    return KivSDKRequest::call("/user/account/authenticate", data);
}

Future<Unit> logInToSocialNetwork()
{
    const TriggerFuture<Unit> outcome;
    auto callbacks = loginCallbacksFor(outcome);
    callbacks.onError = [outcome](const std::string& error) {
        outcome.fail(
            error == "APPLICATION_TURNED_OFF" ? KivSdkErrors::CANCELLED_BY_SYSTEM : KivSdkErrors::FACEBOOK_ERROR);
    };
    Kiv::natives().facebook()->loginWithFacebook(std::move(callbacks));
    return outcome;
}

Future<Unit> checkSocialIdentity(const std::string& expectedId)
{
    if (expectedId.empty())
        return Future<Unit>::completed();
    return fetchMyFacebookProfile().refine([expectedId](const Json& profile) {
        const bool isSomeoneElse = KivUtils::hasKeys(profile) && textAt(profile, "id") != expectedId;
        return isSomeoneElse ? Either<Unit>::Left(KivSdkErrors::NOT_EXPECTED_ACCOUNT) : Either<Unit>::Right();
    });
}

}

LoginService::LoginService()
    : Singleton("LoginService should only be accessed via Kiv.loginService")
{
}

Signal<Ref<Account>>& LoginService::addedPotentialAccount()
{
    return Kiv::store().added<Account>();
}
Signal<Ref<Account>>& LoginService::updatedPotentialAccount()
{
    return Kiv::store().updated<Account>();
}
Signal<Ref<Account>>& LoginService::changedPotentialAccount()
{
    return Kiv::store().changed<Account>();
}

Future<Unit> LoginService::isUserLoggedIn() const
{
    return Kiv::configured().refine([] { return Kiv::me() ? Either<Unit>::Right() : Either<Unit>::Left(); });
}

Future<LoginService::PotentialAccounts> LoginService::getPotentialAccounts()
{
    return readSharedCredentials()
        .chain([](const std::string& sharedToken) -> Future<Json> {
            Json data = { { "appId", Kiv::appId() } };
            Kiv::tools().describeDevice(data);
            data["authToken"] = textOrNull(sharedToken);
            return KivSDKRequest::call("/client/device/init", data);
        })
        .map(this, [this](const Json& answer) {
            for (const auto& [key, app] : entries(member(answer, "apps")))
                Kiv::appService().processAppData(app);
            for (const auto& [key, account] : entries(member(answer, "accounts")))
                processPotentialAccountData(account);
            Kiv::signalQueue().releaseSignalDispatchQueue();
            return getCachedPotentialAccounts();
        });
}

Future<std::string> LoginService::readSharedCredentials()
{
    const auto& singleSignOn = Kiv::natives().singleSignOn();
    if (!singleSignOn || !singleSignOn->isSupported())
        return Future<std::string>::completed();

    const TriggerFuture<std::string> stored;
    singleSignOn->getLoginCredentials([stored](const std::string& text) { stored.complete(text); });
    return stored.map(this, [this](const std::string& text) {
        const auto credentials = parseJson(text);
        if (!credentials) {
            if (!text.empty())
                KivLogger::error("could not convert credentials");
            return std::string();
        }
        processPotentialAccountData(*credentials);
        return textAt(*credentials, "authToken");
    });
}

LoginService::PotentialAccounts LoginService::getCachedPotentialAccounts(bool sortByLastConnectionTime) const
{
    auto accounts = Kiv::store().getModelsOfType<Account>();
    if (sortByLastConnectionTime)
        sortBy(accounts, [](const Ref<Account>& account) { return -account->lastConnectionTime(); });
    return accounts;
}

Future<Ref<KivMe>> LoginService::createUserWithEmail(const std::string& email)
{
    if (!KivUtils::isValidEmailAddress(email))
        return FutureMe::failed(KivSdkErrors::INVALID_EMAIL);
    // The key travels with the resend after a lost answer, so that the server can give the same answer again rather
    // than refuse an address that this very request has taken.
    return logIn(LOGIN_METHOD_EMAIL, [&] {
        return createAccount({ { "email", email }, { "requestKey", Secrets::instance().newKey() } });
    });
}

Future<Ref<KivMe>> LoginService::createUserWithFacebook()
{
    const auto token = Kiv::natives().facebook()->getAccessToken();
    if (token.empty())
        return FutureMe::failed(KivSdkErrors::INVALID_FB_TOKEN);
    return logIn(LOGIN_METHOD_FACEBOOK, [&] { return createAccount({ { "fbToken", token } }); });
}

Future<Ref<KivMe>> LoginService::createUserAsAnonymous()
{
    return logIn(LOGIN_METHOD_ANONYMOUS, [] {
        return createAccount({}).map([](Json record) {
            ensureMember(record, "isAnonymous") = true;
            return record;
        });
    });
}

Future<Ref<KivMe>> LoginService::logInWithEmail(const std::string& email, const std::string& password)
{
    if (!KivUtils::isValidEmailAddress(email))
        return FutureMe::failed(KivSdkErrors::INVALID_EMAIL);
    return logIn(LOGIN_METHOD_EMAIL, [&] {
        return authenticate({ { "email", email }, { "passwordHash", KivPasswordUtil::hash(password) } });
    });
}

Future<Ref<KivMe>> LoginService::logInWithEmailToken(const std::string& token)
{
    return logIn(LOGIN_METHOD_EMAIL, [&] { return authenticate({ { "emailToken", token } }); });
}

Future<Ref<KivMe>> LoginService::loginWithSSO(const KivPotentialAccount& account)
{
    if (!account.canLoginWithSSO()) {
        KivLogger::warn("KivPotentialAccount( " + account.id() + " ) has no login information!");
        return FutureMe::failed(KivSdkErrors::INVALID_INPUT);
    }
    return logIn(LOGIN_METHOD_SSO, [&] { return authenticate({ { "authToken", account._authToken } }); });
}

Future<Ref<KivMe>> LoginService::loginWithFacebook(const std::string& emailToPair, const std::string& expectedAccountId)
{
    return logIn(LOGIN_METHOD_FACEBOOK, [&] {
        return logInToSocialNetwork()
            .chain([expectedAccountId] { return checkSocialIdentity(expectedAccountId); })
            .chain([emailToPair] {
                return authenticate({ { "fbToken", textOrNull(Kiv::natives().facebook()->getAccessToken()) },
                    { "emailToPair", textOrNull(emailToPair) } });
            });
    });
}

Future<Ref<KivMe>> LoginService::logIn(const char* method, const std::function<Future<Json>()>& attempt)
{
    loggingIn.dispatch();
    Kiv::tracking().events().loginAttempt(method);
    return attempt()
        .refine([](const Json& record) {
            return Store::idOf(record, "userId").empty() ? Either<Json>::Left(ServerError(KivSdkErrors::SERVER_ERROR))
                                                         : Either<Json>::Right(record);
        })
        .onError([method](const Error& error) { Kiv::tracking().events().loginError(method, error.code()); })
        .map(this, [this, method](const Json& record) { return completeLogin(record, method); });
}

Ref<KivMe> LoginService::completeLogin(const Json& record, const char* method)
{
    auto me = Kiv::accountService().processMeData(record);
    Kiv::setMeID(me->id());
    Kiv::signalQueue().releaseSignalDispatchQueue();
    loggedIn.dispatch(me);
    Kiv::tracking().events().loginSuccess(method, me->id());
    return me;
}

Future<Json> LoginService::sendResetPasswordForEmail(const std::string& email)
{
    if (!Kiv::app())
        return Future<Json>::failed();
    return KivServerRequest::call("/user/account/password/reset", { { "email", email } });
}

Future<std::string> LoginService::logOut()
{
    const auto me = Kiv::me();
    if (!me) {
        loggedOut.dispatch();
        return Future<std::string>::completed();
    }

    loggingOut.dispatch();
    ServerRequest::purgeCalls();
    KivSDKRequest::purgeCalls();

    Json data;
    Kiv::tools().applyDeviceIDs(data);
    const auto request = KivSDKRequest::call("/user/account/logout", data);
    if (const auto& singleSignOn = Kiv::natives().singleSignOn())
        singleSignOn->removeLoginCredentials();
    Kiv::reset();
    return request.onResult(this, [this] { loggedOut.dispatch(); }).map([id = me->id()] { return id; });
}

Ref<Account> LoginService::processPotentialAccountData(const Json& record)
{
    const auto id = textAt(record, "userId");
    if (id.empty())
        return nullptr;

    const auto account = Kiv::store().getOrCreateModel<Account>(id);
    account->applyMember(record, "username", &Account::_username);
    account->applyMember(record, "firstName", &Account::_firstName);
    account->applyMember(record, "lastName", &Account::_lastName);
    account->applyMember(record, "pictureUrl", &Account::_pictureURL);
    account->applyMember(record, "facebookId", &Account::_facebookId);
    account->applyMember(record, "email", &Account::_email);
    if (hasMember(record, "lastConnectionTime"))
        account->changeProperty(&Account::_lastConnectionTime, numberAt(record, "lastConnectionTime"));
    account->changeIterableProperty(&Account::_apps, Kiv::appService().processAppIds(member(record, "appIds")));
    if (hasMember(record, "loginMethods"))
        account->changeIterableProperty(&Account::_loginMethods, toTexts(member(record, "loginMethods")), true);
    if (account->applyMember(record, "authToken", &Account::_authToken))
        account->changeIterableProperty(&Account::_loginMethods, { Account::LOGIN_METHOD_SSO });
    account->applyMember(record, "authAppId", &Account::_authAppId);
    return Kiv::store().updateModel(account, false, false);
}

}
