/*
 * Turns the back-end's user records into KivUser and KivProfile models in the shared store, and
 * looks users up there or by request. Answers and real-time records end in processUserData(),
 * which hands the player's own record to the account service and upserts the others together with
 * their profile and contact. Changes are queued as signals unless dispatchNow is set, so a path
 * that applies records without it relies on a later releaseSignalDispatchQueue(). The cached
 * lookups send nothing and see only what earlier answers have left in the store.
 */
#include "kivsdk/services/user/UserService.h"

#include "base/Text.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/core/KivModel.h"
#include "kivsdk/datastore/KivSignalQueue.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/RecordRequest.h"
#include "kivsdk/services/account/AccountService.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/app/AppService.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/connection/duo/DuoService.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/realtime/RealTimeService.h"
#include "kivsdk/services/user/KivProfile.h"
#include "kivsdk/services/user/UserIdentifier.h"
#include "kivsdk/utils/KivLogger.h"

namespace ombrix {

namespace {

constexpr auto SEARCH_PATH = "/user/search";

/// In the order of applying, so that "description" wins over "bio".
constexpr std::pair<const char*, std::string KivProfile::*> PROFILE_TEXTS[] = {
    { "username", &KivProfile::_userName },
    { "facebookId", &KivProfile::_facebookID },
    { "pictureUrl", &KivProfile::_pictureURL },
    { "firstName", &KivProfile::_firstName },
    { "lastName", &KivProfile::_lastName },
    { "gender", &KivProfile::_gender },
    { "birthdate", &KivProfile::_birthDate },
    { "bio", &KivProfile::_bio },
    { "description", &KivProfile::_bio },
    { "location", &KivProfile::_location },
};

// False for every id while there is no player yet, so all records are then treated as other
// people's.
bool isMe(const std::string& userId)
{
    const auto me = Kiv::me();
    return me && me->id() == userId;
}

Ref<KivUser> firstUser(const UserService::Users& users)
{
    return users.empty() ? nullptr : users.front();
}

Future<Unit> fetchCustomData(const UserService::Texts& userIds, bool isWanted)
{
    // A future that is already complete lets the callers join the two fetches in the same way
    // whether or not custom data is wanted.
    if (!isWanted)
        return Future<Unit>::completed();
    // The value is dropped because the callers give back the users from the records, not those
    // from this fetch.
    return Kiv::store().getCustomModels<KivUser>(userIds, UserService::CUSTOM_MODEL_NAME, false).ignoreValue();
}

/// Releases the signals of both fetches together.
template<class T>
Future<T> whenBothFetched(const Future<T>& records, const Future<Unit>& customData)
{
    // The queue is released only after the join, so listeners do not hear of a user between the
    // two fetches. Giving back `records` restores the result type, which the join with the custom
    // data would change.
    return records.join(customData).chain([records] {
        Kiv::signalQueue().releaseSignalDispatchQueue();
        return records;
    });
}

}

// All four signals belong to the store and are kept per model type, so they report each KivUser
// change there, whichever service caused it.
Signal<Ref<KivUser>>& UserService::addedUser()
{
    return Store::instance().added<KivUser>();
}

Signal<Ref<KivUser>>& UserService::updatedUser()
{
    return Store::instance().updated<KivUser>();
}

Signal<Ref<KivUser>>& UserService::removedUser()
{
    return Store::instance().removed<KivUser>();
}

Signal<Ref<KivUser>>& UserService::changedUser()
{
    return Store::instance().changed<KivUser>();
}

void UserService::init()
{
    // A pushed record has no request behind it whose end would release the queue, hence the
    // immediate dispatch.
    Kiv::realTime().registerProcessor("user", this, [this](const Json& record) { processUserData(record, true); });
}

UserService::Users UserService::getCachedUsers() const
{
    return Kiv::store().getModelsOfType<KivUser>();
}

Ref<KivUser> UserService::getCachedUserById(const std::string& userId) const
{
    return Kiv::store().getModel<KivUser>(userId);
}

Ref<KivUser> UserService::getCachedUserByUserName(const std::string& userName) const
{
    return firstWhere(getCachedUsers(), [&](const Ref<KivUser>& user) {
        // An empty name finds nobody, even if some profile has no name. The profile needs its null
        // test because a user known only by custom data has none.
        return !userName.empty() && user->profile() && user->profile()->userName() == userName;
    });
}

Ref<KivUser> UserService::getCachedUserByEmail(const std::string& address) const
{
    // The address is looked for in the user's contacts, not in the profile, so a cached user
    // without contacts is not found.
    return firstWhere(getCachedUsers(), [&](const Ref<KivUser>& user) { return user->hasEmail(address); });
}

Ref<KivUser> UserService::getCachedUserByPhoneNumber(const std::string& number) const
{
    return firstWhere(getCachedUsers(), [&](const Ref<KivUser>& user) { return user->hasPhoneNumber(number); });
}

Future<Ref<KivUser>> UserService::getUser(const std::string& userId, bool withCustomData)
{
    // Refused before anything is sent: an id such as "pending_facebookId_42" has no account to
    // fetch.
    if (contains(userId, UserIdentifier::PENDING))
        return Future<Ref<KivUser>>::failed("Temp User");
    // The player is kept by the account service as a KivMe, so the request goes there. The lambda
    // names its return type to turn Ref<KivMe> into Ref<KivUser>.
    if (isMe(userId))
        return Kiv::accountService().getMe(withCustomData).map([](const Ref<KivMe>& me) -> Ref<KivUser> { return me; });

    // Both requests are started before either is waited for, so their answers may come in any
    // order.
    const auto customData = fetchCustomData({ userId }, withCustomData);
    const auto user = callOnRecord("/user/", userId, "/get").map(this, [this](const Json& answer) {
        return processUserData(answer);
    });
    return whenBothFetched(user, customData);
}

Future<UserService::Users> UserService::getUsers(Texts userIds, bool withCustomData)
{
    // The list is a copy, so the caller's ids stay untouched. With the player "u1", the ids "u1"
    // and "u2" become "u2" alone, for both requests below. Without custom data "u1" stays in, and
    // its record reaches the account service through processUserData().
    if (withCustomData && std::erase_if(userIds, isMe) > 0)
        KivLogger::warn("userService.getUsers", "cannot acquire custom data for Kiv.me.id", "use accountService.getMe");

    const auto customData = fetchCustomData(userIds, withCustomData);
    const auto users
        = KivSDKRequest::call("/user/get", { { "userIds", userIds } }).map(this, [this](const Json& answer) {
              return processUsers(answer, "users");
          });
    return whenBothFetched(users, customData);
}

Future<Ref<KivUser>> UserService::updateUser(const Ref<KivUser>& user, const Json& customData)
{
    // Stored under the same name that fetchCustomData() reads, so the two must change together.
    return Kiv::store().setCustomModel(user, customData, CUSTOM_MODEL_NAME);
}

Future<Ref<KivUser>> UserService::allocateAccount(const std::string& facebookId)
{
    // Nothing in this chain releases the queue, so the signals are dispatched at once.
    return KivSDKRequest::call("/user/account/allocate", { { "facebookId", facebookId } })
        .map(this, [this](const Json& answer) { return processUserData(member(answer, "user"), true); });
}

Future<UserService::Users> UserService::findUsersByUserNames(const Texts& userNames)
{
    // Unlike the searches by identifier, this one does not ask for a contact: an answer without
    // users gives an empty list, and searchUserByUserName() then gives null.
    return KivSDKRequest::call(SEARCH_PATH, { { "usernames", userNames } }).map(this, &UserService::applySearchAnswer);
}

Future<UserService::Users> UserService::findUsersByEmails(const Texts& addresses)
{
    return findUsersByIdentifiers(UserIdentifier::EMAIL, addresses);
}

Future<UserService::Users> UserService::findUsersByPhoneNumbers(const Texts& numbers)
{
    return findUsersByIdentifiers(UserIdentifier::PHONE_NUMBER, numbers);
}

Future<UserService::Users> UserService::findUsersByFacebookIds(const Texts& facebookIds)
{
    return findUsersByIdentifiers(UserIdentifier::FACEBOOK_ID, facebookIds);
}

Future<Ref<KivUser>> UserService::searchUserByUserName(const std::string& userName)
{
    return findUsersByUserNames({ userName }).map(&firstUser);
}

Future<Ref<KivUser>> UserService::searchUserByEmail(const std::string& address)
{
    return findUsersByEmails({ address }).map(&firstUser);
}

Future<Ref<KivUser>> UserService::searchUserByPhoneNumber(const std::string& number)
{
    return findUsersByPhoneNumbers({ number }).map(&firstUser);
}

Future<Ref<KivUser>> UserService::searchUserByFacebookID(const std::string& facebookId)
{
    return findUsersByFacebookIds({ facebookId }).map(&firstUser);
}

Future<Ref<KivUser>> UserService::setContactFlags(const Ref<KivUser>& user, const Texts& flags)
{
    // The answer is read as a user record, so a "contactId" in it also brings the contact up to
    // date.
    return callOnRecord("/contact/id/", user->id(), "/update", { { "flags", flags } })
        .map(this, [this](const Json& answer) { return processUserData(answer); });
}

Ref<KivUser> UserService::typicalUser() const
{
    // Made outside the store, so it appears in no lookup and raises no store signal. Before there
    // is a player it has no profile.
    auto user = make<KivUser>("typicalUser");
    if (const auto me = Kiv::me())
        user->_profile = me->profile();
    return user;
}

Ref<KivUser> UserService::processUserData(const Json& record, bool dispatchNow)
{
    const auto userId = Store::idOf(record, "userId");
    if (userId.empty())
        return nullptr;
    // This must come before getOrCreateModel(), or the player would also be cached as an ordinary
    // KivUser.
    if (isMe(userId))
        return Kiv::accountService().processMeData(record, dispatchNow);

    // The model may already exist without a profile, when custom data came first. Taking it from
    // the store keeps one object per id, so references held elsewhere see the change.
    const auto user = Kiv::store().getOrCreateModel<KivUser>(userId);
    user->changeProperty(&KivUser::_profile, processProfileData(record));
    user->applyMember(record, "isDeleted", &KivUser::_deleted);
    if (hasMember(record, "contactId")) {
        // The contact names the user as the record does; only a record that gave its id as "id" needs a copy.
        Json copy;
        // The record { "id": "u1", "contactId": "c1" } is copied and gains "userId": "u1". When
        // "userId" is there already, `copy` stays null and the record itself is passed on below.
        if (!hasMember(record, "userId")) {
            copy = record;
            copy["userId"] = userId;
        }
        if (const auto duo = Kiv::duoService().processDuoData(copy.is_null() ? record : copy))
            user->changeIterableProperty(&KivUser::_duos, { duo });
    }
    // A record that does not mention "data" leaves the custom data from earlier fetches in place.
    if (hasMember(record, "data"))
        user->changeDynamicProperty(&KivUser::_data, member(record, "data"));
    // Comes after all the changes, so that a listener finds profile, flags and contact already
    // set.
    return Kiv::store().updateModel(user, dispatchNow);
}

Ref<KivProfile> UserService::processProfileData(const Json& record)
{
    const auto userId = Store::idOf(record, "userId");
    if (userId.empty())
        return nullptr;

    // The profile shares the user's id. The two do not clash, as the store is asked by type as
    // well as by id.
    const auto profile = Kiv::store().getOrCreateModel<KivProfile>(userId);
    for (const auto& [name, field] : PROFILE_TEXTS)
        profile->applyMember(record, name, field);
    profile->changeIterableProperty(&KivProfile::_apps, Kiv::appService().processAppIds(member(record, "appIds")));
    // The object comes whole with every record, and a copy never equals loosely: the same times leave the profile idle.
    if (member(record, "lastConnection") != profile->_lastConnection)
        profile->applyMember(record, "lastConnection", &KivProfile::_lastConnection);
    return Kiv::store().updateModel(profile);
}

Ref<KivUser> UserService::processUserId(const std::string& userId)
{
    // The player and the empty id take the general path, which already sends the one to the
    // account service and gives null for the other.
    if (userId.empty() || isMe(userId))
        return processUserData({ { "userId", userId } });
    const auto user = Kiv::store().getOrCreateModel<KivUser>(userId);
    user->changeProperty(&KivUser::_profile, processProfileId(userId));
    return Kiv::store().updateModel(user);
}

Ref<KivProfile> UserService::processProfileId(const std::string& userId)
{
    if (userId.empty())
        return nullptr;
    const auto profile = Kiv::store().getOrCreateModel<KivProfile>(userId);
    // A record without apps lists none, which leaves the list as it is but moves a written profile on to idle.
    profile->changeIterableProperty(&KivProfile::_apps, {});
    return Kiv::store().updateModel(profile);
}

UserService::Users UserService::processUsers(const Json& answer, std::string_view groupName)
{
    // Each record is applied without dispatch, so the caller has to release the queue once the
    // whole group is in.
    return Store::processMultipleModelsWithData(
        answer, groupName, "userId", [this](const Json& record) { return processUserData(record); });
}

Future<UserService::Users> UserService::findUsersByIdentifiers(const std::string& prefix, const Texts& values)
{
    // The prefix tells the back-end what kind of value follows: "facebookId_" and "42" become
    // "facebookId_42".
    const auto identifiers = mapped(values, [&](const std::string& value) { return prefix + value; });
    // mapResult() sees failures as well as answers, so a failed request also reaches the caller as
    // INVALID_INPUT.
    return KivSDKRequest::call(SEARCH_PATH, { { "identifiers", identifiers } })
        .mapResult(this, [this](const Either<Json>& outcome) {
            // The failure test stands first because getRight() has a value only for an answer.
            // Users without a single contact count as nothing found.
            if (outcome.isLeft() || entries(member(outcome.getRight(), "contact")).empty())
                return Either<Users>::Left(KivSdkErrors::INVALID_INPUT);
            return Either<Users>::Right(applySearchAnswer(outcome.getRight()));
        });
}

UserService::Users UserService::applySearchAnswer(const Json& answer)
{
    auto users = processUsers(answer, "user");
    Kiv::duoService().processDuos(answer, "contact");
    // Released after both groups, so a listener told of a user can already reach the contacts from
    // the same answer.
    Kiv::signalQueue().releaseSignalDispatchQueue();
    return users;
}

}
