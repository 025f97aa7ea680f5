#include "kivsdk/services/account/AccountService.h"

#include "base/Text.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/constants/KivSdkFeedback.h"
#include "kivsdk/constants/KivSdkStorageConstants.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/core/KivModel.h"
#include "kivsdk/datastore/KivSignalQueue.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/natives/KivNativeServices.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/RecordRequest.h"
#include "kivsdk/services/account/KivAccount.h"
#include "kivsdk/services/account/KivEditableProfile.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/account/KivReminder.h"
#include "kivsdk/services/app/AppService.h"
#include "kivsdk/services/facebook/FacebookFutures.h"
#include "kivsdk/services/tracking/TrackingService.h"
#include "kivsdk/services/user/KivUser.h"
#include "kivsdk/services/user/UserService.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/KivPasswordUtil.h"
#include "kivsdk/utils/KivTools.h"
#include "kivsdk/utils/KivUtils.h"
#include "platform/Clock.h"

#include <cmath>

namespace ombrix {

namespace {

using FutureMe = Future<Ref<KivMe>>;

constexpr auto CUSTOM_DATA_FIELD = "user";
constexpr auto RESERVED_NAME_PREFIX = "kiv_";
constexpr std::size_t SHORTEST_USERNAME = 2;
constexpr std::size_t LONGEST_USERNAME = 25;

constexpr std::pair<const char*, bool KivAccount::*> PRIVACY_FIELDS[] = {
    { "showLocation", &KivAccount::_showLocation },
    { "showBirthdate", &KivAccount::_showBirthdate },
    { "showGender", &KivAccount::_showGender },
    { "showLastName", &KivAccount::_showLastName },
    { "appearInSearch", &KivAccount::_appearInSearch },
};

/// A me record that an answer should have held and did not is the back-end's failure.
Either<Ref<KivMe>> required(const Ref<KivMe>& me)
{
    return me ? Either<Ref<KivMe>>::Right(me) : Either<Ref<KivMe>>::Left(ServerError(KivSdkErrors::SERVER_ERROR));
}

}

void AccountService::init()
{
    validatedEmail.add(
        this, [this](const Ref<KivAccount>& account) { removeReminders(KivReminder::TYPE_EMAIL, account->emails()); });
}

Signal<Ref<KivMe>>& AccountService::addedMe()
{
    return Kiv::store().added<KivMe>();
}
Signal<Ref<KivMe>>& AccountService::updatedMe()
{
    return Kiv::store().updated<KivMe>();
}
Signal<Ref<KivMe>>& AccountService::changedMe()
{
    return Kiv::store().changed<KivMe>();
}
Signal<Ref<KivReminder>>& AccountService::addedReminder()
{
    return Kiv::store().added<KivReminder>();
}
Signal<Ref<KivReminder>>& AccountService::updatedReminder()
{
    return Kiv::store().updated<KivReminder>();
}
Signal<Ref<KivReminder>>& AccountService::changedReminder()
{
    return Kiv::store().changed<KivReminder>();
}
Signal<Ref<KivReminder>>& AccountService::removedReminder()
{
    return Kiv::store().removed<KivReminder>();
}

Future<Ref<KivMe>> AccountService::getMe(bool getCustomData)
{
    const auto me = Kiv::me();
    if (!me) {
        KivLogger::error("cannot get me without being logged in");
        return FutureMe::failed();
    }
    const auto record
        = callOnRecord("/user/", me->id(), "/get").map(this, [this](const Json& answer) { processMeData(answer); });
    const auto customData = getCustomData
        ? Kiv::store().getCustomModels<KivMe>({ me->id() }, CUSTOM_DATA_FIELD, false).ignoreValue()
        : Future<Unit>::completed();
    return record.join(customData).map([me] {
        Kiv::signalQueue().releaseSignalDispatchQueue();
        return me;
    });
}

Future<Ref<KivMe>> AccountService::updateMe(Json customData)
{
    const auto me = Kiv::me();
    if (!me)
        return FutureMe::failed();
    if (!_pendingCustomData)
        return saveCustomData(me, std::move(customData));
    return Kiv::userService().updateUser(me, *_pendingCustomData).chain(this, [this, me, customData] {
        _pendingCustomData.reset();
        return saveCustomData(me, customData);
    });
}

Future<Ref<KivMe>> AccountService::saveCustomData(const Ref<KivMe>& me, Json customData)
{
    const TriggerFuture<Json> request;
    const Json events = Kiv::tracking().batchParams(request);
    if (hasMember(me->_data, "meta"))
        ensureMember(customData, "meta") = me->getData("meta");
    if (events.is_null())
        return Kiv::userService().updateUser(me, customData).map([me] { return me; });

    Json batch;
    batch["/tracking/event/batch"] = events;
    batch["/models/set"]["update"][CUSTOM_DATA_FIELD][me->id()]["data"] = customData;
    return request.bind(KivServerRequest::call("/batching/saveAndTrack/batch", { { "batch", batch } }))
        .onError(this,
            [this, me, customData](const Error& error) {
                if (me == Kiv::me() && error.requestFailure() == RequestFailure::Transport)
                    _pendingCustomData.emplace(customData);
            })
        .map([me](const Json& answer) {
            me->applyCustomData(member(answer, "/models/set", "update", CUSTOM_DATA_FIELD, me->id()));
            return Kiv::store().updateModel(me, true);
        });
}

Future<Ref<KivMe>> AccountService::updatePrivacySettings(const PrivacySettings& settings)
{
    const Json privacy = {
        { "showLocation", settings.showLocation },
        { "showBirthdate", settings.showBirthdate },
        { "showGender", settings.showGender },
        { "showLastName", settings.showLastName },
        { "appearInSearch", settings.appearInSearch },
    };
    return updateAccount({ { "privacySettings", privacy } });
}

Future<Ref<KivMe>> AccountService::updatePushNotificationSettings(bool hasPushEnabled)
{
    return updateAccount({ { "hasPushEnabled", hasPushEnabled } });
}

Future<Ref<KivMe>> AccountService::updateAccount(const Json& settings)
{
    const auto me = Kiv::me();
    if (!me)
        return FutureMe::failed();
    Json record = settings;
    record["userId"] = me->id();
    return KivSDKRequest::call("/user/account/update", settings).map(this, [this, record] {
        return processMeData(record, true);
    });
}

Future<Ref<KivMe>> AccountService::updateMeProfile(const KivEditableProfile& profile)
{
    const auto me = Kiv::me();
    if (!me)
        return FutureMe::failed();
    return callOnRecord("/user/", me->id(), "/update", profile.updateMap()).refine(this, [this](const Json& answer) {
        return required(processMeData(member(answer, "user"), true));
    });
}

Future<Unit> AccountService::selectMainEmail(const std::string& email)
{
    const auto me = Kiv::me();
    if (!me)
        return Future<Unit>::failed();
    return KivSDKRequest::call("/user/account/update", { { "primaryEmail", email } })
        .map([me, email](const Json& answer) {
            if (!flagAt(answer, "success"))
                return;
            auto emails = me->account()->emails();
            std::erase(emails, email);
            emails.insert(emails.begin(), email);
            me->account()->changeProperty(&KivAccount::_emails, emails);
            me->changeProperty(&KivMe::_account, Kiv::store().updateModel(me->account()));
            Kiv::store().updateModel(me, true);
        });
}

Future<Json> AccountService::updatePassword(const std::string& password)
{
    return KivSDKRequest::call(
        "/user/account/password/update", { { "newPasswordHash", KivPasswordUtil::hash(password) } });
}

Future<std::string> AccountService::checkPassword(const std::string& password)
{
    const auto me = Kiv::me();
    if (!me || me->account()->emails().empty())
        return Future<std::string>::failed(KivSdkErrors::REQUIRE_VERIFIED_EMAIL);

    const Json data = {
        { "email", me->account()->emails().front() },
        { "passwordHash", KivPasswordUtil::hash(password) },
        { "appId", Kiv::appId() },
        { "deviceId", Kiv::tools().getDeviceID() },
    };
    return KivSDKRequest::call("/user/account/authenticate", data).mapResult([](const Either<Json>& result) {
        return result.isRight() ? Either<std::string>::Right(KivSdkFeedback::SUCCESS)
                                : Either<std::string>::Left(KivSdkErrors::INVALID_PASSWORD);
    });
}

Future<Json> AccountService::validateEmail(const std::string& email, bool checkAvail)
{
    if (email.empty())
        return Future<Json>::failed(KivSdkFeedback::NO_FEEDBACK);
    if (!KivUtils::isValidEmailAddress(email))
        return Future<Json>::failed(KivSdkErrors::INVALID_EMAIL);
    if (!checkAvail)
        return Future<Json>::completed(KivSdkFeedback::SUCCESS);
    return KivSDKRequest::call("/user/email/check", { { "email", email } });
}

Future<Unit> AccountService::validatePhone(const std::string& number) const
{
    return KivUtils::isValidPhoneNumber(number) ? Future<Unit>::completed() : Future<Unit>::failed();
}

std::string AccountService::validateUsername(const std::string& username, bool forMe) const
{
    if (username.empty())
        return KivSdkFeedback::NO_FEEDBACK;
    if (forMe && username.starts_with(RESERVED_NAME_PREFIX)
        && !(Kiv::me() && username == RESERVED_NAME_PREFIX + Kiv::me()->id()))
        return KivSdkFeedback::USERNAME_KIV__RESERVED_ERROR;
    if (username.front() < 'a' || username.front() > 'z')
        return KivSdkFeedback::USERNAME_FIRST_CHARACTER_ERROR;

    const auto length = utf16Length(username);
    if (length < SHORTEST_USERNAME)
        return KivSdkFeedback::USERNAME_TOO_SHORT_ERROR;
    if (length <= LONGEST_USERNAME
        && username.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_.") == std::string::npos)
        return KivSdkFeedback::SUCCESS;
    return length >= LONGEST_USERNAME ? KivSdkFeedback::USERNAME_TOO_LONG_ERROR
                                      : KivSdkFeedback::USERNAME_DEFAULT_FORMAT_ERROR;
}

Future<Json> AccountService::validateUsernameAndCheckAvailability(const std::string& username)
{
    if (const auto feedback = validateUsername(username); feedback != KivSdkFeedback::SUCCESS)
        return Future<Json>::failed(feedback);
    if (const auto me = Kiv::me(); me && me->profile()->userName() == username)
        return Future<Json>::completed(KivSdkFeedback::SUCCESS);
    return KivSDKRequest::call("/user/username/check", { { "username", username } });
}

Future<EmailVerificationToken> AccountService::getEmailValidationStatus(const EmailVerificationToken& emailToken)
{
    return KivSDKRequest::call("/user/email/open", { { "token", emailToken.token } })
        .map([emailToken](const Json& answer) {
            auto checked = emailToken;
            if (!flagAt(answer, "isVerified"))
                checked.status = EmailVerificationToken::STATUS_ALREADY_CONFIRMED;
            else if (flagAt(answer, "canUpdatePassword"))
                checked.status = EmailVerificationToken::STATUS_NO_PASSWORD;
            else
                checked.status = EmailVerificationToken::STATUS_CONFIRMED;
            return checked;
        });
}

Future<Unit> AccountService::pairEmail(const std::string& email, const std::string& replace)
{
    return KivSDKRequest::call("/user/account/pairing/add", { { "email", email } })
        .map(this, [this, replace](const Json& answer) {
            syncReminders(answer);
            if (!replace.empty())
                unpairEmail(replace);
        });
}

Future<Unit> AccountService::unpairEmail(const std::string& email)
{
    return unpair({ { "email", email } });
}

Future<Unit> AccountService::pairPhone(const std::string& number, bool reclaim)
{
    return KivSDKRequest::call("/user/account/pairing/add", { { "phoneNumber", number }, { "reclaim", reclaim } })
        .map(this, &AccountService::syncReminders);
}

Future<Unit> AccountService::confirmPairingPhone(const std::string& number, const std::string& code)
{
    const auto me = Kiv::me();
    if (!me)
        return Future<Unit>::failed();
    return KivSDKRequest::call("/user/account/pairing/confirm", { { "phoneNumber", number }, { "code", code } })
        .map(this, [this, me](const Json& answer) {
            const auto content = textAt(member(answer, "verified"), "content");
            const auto type = textAt(member(answer, "verified"), "type");
            if (content.empty() || type.empty())
                return;
            removeReminders(type, { content });
            processMeData({ { "userId", me->id() }, { "phoneNumbers", Json::array({ content }) } }, true);
        });
}

Future<Unit> AccountService::unpairPhone(const std::string& number)
{
    return unpair({ { "phoneNumber", number } });
}

Future<Unit> AccountService::unpair(const Json& identifier)
{
    return KivSDKRequest::call("/user/account/pairing/delete", identifier).map(this, [this](const Json& answer) {
        processMeData(member(answer, "user"), true);
        syncReminders(answer);
    });
}

Future<Ref<KivMe>> AccountService::pairFacebook()
{
    const auto me = Kiv::me();
    if (!me)
        return FutureMe::failed();

    const TriggerFuture<Unit> paired;
    Kiv::natives().facebook()->pairWithFacebook(loginCallbacksFor(paired));
    return paired.chain(this, [this, me] {
        const auto token = Kiv::natives().facebook()->getAccessToken();
        const auto profile = fetchMyFacebookProfile();
        const Future<Json> request
            = KivSDKRequest::call("/user/account/pairing/add", { { "fbToken", textOrNull(token) } });
        return request.chain([profile] { return profile; }).map(this, [this, me, request](const Json& info) {
            // Without a profile, the id arrives with the next me record.
            if (const auto id = textAt(info, "id"); !id.empty())
                setFacebookID(me, id);
            syncReminders(request.result().getRight());
            return me;
        });
    });
}

Future<Unit> AccountService::unpairFacebook()
{
    const auto me = Kiv::me();
    if (!me)
        return Future<Unit>::failed(KivSdkErrors::NOT_CONNECTED);
    const auto id = me->profile()->facebookID();
    if (id.empty())
        return Future<Unit>::failed(KivSdkErrors::NOT_CONNECTED_TO_FACEBOOK);

    Kiv::natives().facebook()->logout();
    return KivSDKRequest::call("/user/account/pairing/delete", { { "facebookId", id } })
        .map(this, [this, me](const Json& answer) {
            setFacebookID(me, {});
            syncReminders(answer);
        });
}

void AccountService::setFacebookID(const Ref<KivMe>& me, const std::string& id)
{
    // The social network may answer after a log-out, which must not bring the player back into the store.
    if (me == Kiv::me())
        processMeData({ { "userId", me->id() }, { "facebookId", id } });
}

AccountService::Reminders AccountService::getCachedReminders() const
{
    return Kiv::store().getModelsOfType<KivReminder>();
}

AccountService::Reminders AccountService::getCachedRemindersOfType(const std::string& type) const
{
    return type.empty() ? getCachedReminders() : Kiv::store().getModelsOfType<KivReminder>("_type", type);
}

Ref<KivMe> AccountService::processMeData(const Json& record, bool dispatch)
{
    const auto id = Store::idOf(record, "userId");
    if (id.empty())
        return nullptr;

    const auto me = Kiv::store().getOrCreateModel<KivMe>(id);
    me->changeProperty(&KivMe::_account, processAccountData(record));
    me->changeProperty(&KivMe::_profile, Kiv::userService().processProfileData(record));
    if (hasMember(record, "data"))
        me->changeDynamicProperty(&KivMe::_data, member(record, "data"));
    me->applyMember(record, "purchasedItems", &KivMe::_purchasedItems);
    me->applyMember(record, "isAnonymous", &KivMe::_isAnonymous);

    if (me->_state != ModelState::STATE_IDLE)
        saveMeData(*me);
    shareCredentials(*me);
    return Kiv::store().updateModel(me, dispatch);
}

Ref<KivAccount> AccountService::processAccountData(const Json& record, bool dispatch)
{
    const auto id = Store::idOf(record, "userId");
    if (id.empty())
        return nullptr;

    const auto account = Kiv::store().getOrCreateModel<KivAccount>(id);
    const auto applyList = [&](std::string_view name, auto field) {
        return hasMember(record, name) && account->changeIterableProperty(field, toTexts(member(record, name)), true);
    };
    if (account->applyMember(record, "authToken", &KivAccount::_authToken))
        Kiv::appService().processAppData({ { "id", Kiv::appId() }, { "authToken", account->authToken() } });
    if (applyList("emails", &KivAccount::_emails) && Kiv::initialize().isComplete())
        Kiv::signalQueue().queueSignalWithValue(validatedEmail, account);
    applyList("phoneNumbers", &KivAccount::_phoneNumbers);
    account->applyMember(record, "canEditUsername", &KivAccount::_canEditUserName);
    account->applyMember(record, "isNewAppUser", &KivAccount::_isNewAppUser);
    account->applyMember(record, "locale", &KivAccount::_locale);
    account->applyMember(record, "hasPushEnabled", &KivAccount::_hasPushEnabled);
    if (hasMember(record, "notifSettings"))
        processNotifSettings.dispatch(member(record, "notifSettings"));
    for (const auto& [name, field] : PRIVACY_FIELDS)
        account->applyMember(member(record, "privacySettings"), name, field);
    return Kiv::store().updateModel(account, dispatch);
}

Ref<KivReminder> AccountService::processReminderData(const Json& record)
{
    const auto content = textAt(record, "content");
    if (content.empty())
        return nullptr;

    const auto reminder = Kiv::store().getOrCreateModel<KivReminder>(content);
    reminder->changeProperty(&KivReminder::_content, content);
    reminder->applyMember(record, "type", &KivReminder::_type);
    reminder->applyMember(record, "deadline", &KivReminder::_deadline);
    reminder->applyMember(record, "error", &KivReminder::_error);
    return Kiv::store().updateModel(reminder);
}

void AccountService::removeReminderLocaly(const KivReminder& reminder)
{
    Kiv::store().removeModel(reminder);
}

void AccountService::removeReminders(const std::string& type, const std::vector<std::string>& contents)
{
    for (const auto& reminder : getCachedRemindersOfType(type)) {
        if (includes(contents, reminder->content()))
            removeReminderLocaly(*reminder);
    }
}

void AccountService::syncReminders(const Json& answer)
{
    Kiv::store().sync(Store::processMultipleModelsWithData(
        answer, "pendingReminders", [this](const Json& record) { return processReminderData(record); }));
    Kiv::signalQueue().releaseSignalDispatchQueue();
}

void AccountService::saveMeData(const KivMe& me)
{
    const auto& profile = *me.profile();
    const auto& account = *me.account();
    const Json record = {
        { "userId", me.id() },
        { "username", textOrNull(profile.userName()) },
        { "facebookId", textOrNull(profile.facebookID()) },
        { "pictureUrl", textOrNull(profile.pictureURL()) },
        { "firstName", textOrNull(profile.firstName()) },
        { "lastName", textOrNull(profile.lastName()) },
        { "phoneNumbers", account.phoneNumbers() },
        { "emails", account.emails() },
        { "authToken", account.authToken() },
    };
    Kiv::storage().storeSealed(KivSdkStorageConstants::ME_BASE_DATA_KEY, record);
    if (Kiv::storage().loadSealed(KivSdkStorageConstants::ME_BASE_DATA_KEY) != record)
        KivLogger::error("failed to save base me data", KivSdkStorageConstants::ME_BASE_DATA_KEY);
}

Ref<KivMe> AccountService::loadMeData()
{
    return processMeData(Kiv::storage().loadSealed(KivSdkStorageConstants::ME_BASE_DATA_KEY));
}

void AccountService::purgeMeData()
{
    _pendingCustomData.reset();
    Kiv::storage().remove(KivSdkStorageConstants::ME_BASE_DATA_KEY);
}

void AccountService::shareCredentials(const KivMe& me)
{
    const auto& singleSignOn = Kiv::natives().singleSignOn();
    if (!singleSignOn)
        return;
    try {
        singleSignOn->setLoginCredentials(toJsonText({
            { "userId", me.id() },
            { "authToken", me.account()->authToken() },
            { "authAppId", Kiv::appId() },
            { "lastConnectionTime", std::floor(Clock::instance().now()) },
        }));
    } catch (const std::exception&) {
        KivLogger::error("error attempting to save login credentials");
    }
}

}
